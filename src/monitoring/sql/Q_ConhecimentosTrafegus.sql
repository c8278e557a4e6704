-- Valid transport documents of the load covering invoices of one client.
select distinct ct.numero_documento, ct.valor_prestacao_servico_total::float8 valor_prestacao_servico_total, ct.id_cte
  from norda_fis.cte ct
  join norda_fis.cte_nota cn on cn.id_cte = ct.id_cte
  join norda_mat.nota_saida n on n.id_nota_saida = cn.id_nota_saida
  join norda_ven.pedido p on p.sequencial_pedido = n.sequencial_pedido
 where ct.sequencial_romaneio = :sequencial_romaneio
   and ct.situacao = 'A'
   and coalesce(p.codigo_cliente_remessa, p.codigo_cliente) = :codigo_cliente
 order by ct.id_cte
