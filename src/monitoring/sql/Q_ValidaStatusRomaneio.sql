select coalesce(r.status_monitoramento, 0) status_monitoramento
  from norda_ven.romaneio r
 where r.codigo_empresa = :codigo_empresa
   and r.sequencial_romaneio = :sequencial_romaneio
