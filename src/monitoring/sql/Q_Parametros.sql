-- Service letter and API ids of the monitoring integration (always read for company 1).
select p.layout_integracao, p.id_api_carga_pathfind, p.id_api_carga_trafegus, p.codigo_pgr_padrao,
       p.id_api_ravex, p.id_empresa_ravex, p.id_embarcador_ravex
  from norda_ven.parametros p
 where p.codigo_empresa = :codigo_empresa
