-- One delivery per order of the load, numbered by loading order descending.
select row_number() over (order by p.ordem_carregamento desc nulls last, p.sequencial_pedido) sequencia,
       1 quantidadeestimadanotasfiscais,
       coalesce(le.latitude, c.latitude) latitude, coalesce(le.longitude, c.longitude) longitude,
       coalesce(le.bairro, c.bairro) bairro,
       coalesce(le.cidade, c.cidade) || '/' || coalesce(le.uf, c.uf) cidade,
       n.peso_bruto, n.peso_liquido, tc.descricao tipocliente, c.id_integracao_ravex pontoreferenciaid,
       p.sequencial_pedido, p.id_entrega_monitoramento
  from norda_ven.romaneio r
  join norda_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio
  join norda_fin.cliente c on c.codigo_cliente = p.codigo_cliente
  left join norda_fin.local_entrega le on le.sequencial_local_entrega = p.sequencial_local_entrega
  left join norda_fin.tipo_cliente tc on tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
  left join lateral (select sum(ns.peso_bruto)::float8 peso_bruto, sum(ns.peso_liquido)::float8 peso_liquido
                       from norda_mat.nota_saida ns
                      where ns.sequencial_pedido = p.sequencial_pedido
                        and ns.sequencial_romaneio = r.sequencial_romaneio) n on true
 where r.sequencial_romaneio = :sequencial_romaneio
   and :codigo_empresa in (0, r.codigo_empresa)
   and upper(coalesce(r.situacao, ' ')) <> 'C'
 order by sequencia
