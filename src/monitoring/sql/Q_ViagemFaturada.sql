-- The billed trip of a load that is neither cancelled (in any case of situacao) nor a transshipment
-- and has no invoice with a return; company 0 means any company.
select r.sequencial_romaneio identificador, 0 temperaturaminima, 0 temperaturamaxima, 'DIS' tipo,
       n.peso_bruto pesobrutototal, n.peso_liquido pesoliquidototal, n.valor valor, n.volumes quantidadecaixas,
       r.km_final::float8 kmestimado, 0 divisaoempresarial, 0 origemid, 0 destinoid, 0 tabelafreteid,
       0 motoristaid, 0 viagemplanejadaid, 0 projetoid, pa.id_embarcador_ravex, pa.id_empresa_ravex unidadeid,
       pr.id_integracao_ravex cooperativaid, pr.id_integracao_ravex transportadoraid, e.id_integracao_ravex veiculoid,
       coalesce(r.id_viagem_monitoramento, 0) id_monitoramento
  from norda_ven.romaneio r
  left join norda_ven.parametros pa on pa.codigo_empresa = r.codigo_empresa
  left join norda_fro.equipamento e on e.codigo_equipamento = r.codigo_veiculo
  left join norda_fro.proprietario pr on pr.codigo_proprietario = e.codigo_proprietario
  left join lateral (select sum(ns.peso_bruto)::float8 peso_bruto, sum(ns.peso_liquido)::float8 peso_liquido,
                            sum(ns.valor_total)::float8 valor, sum(ns.quantidade_volumes)::float8 volumes
                       from norda_mat.nota_saida ns where ns.sequencial_romaneio = r.sequencial_romaneio) n on true
 where r.sequencial_romaneio = :sequencial_romaneio
   and :codigo_empresa in (0, r.codigo_empresa)
   and coalesce(r.transbordo_carga, 0) = 0
   and upper(coalesce(r.situacao, ' ')) <> 'C'
   and not exists (select 1 from norda_mat.nota_devolucao d
                     join norda_mat.nota_saida ns on ns.id_nota_saida = d.id_nota_saida
                    where ns.sequencial_romaneio = r.sequencial_romaneio)
