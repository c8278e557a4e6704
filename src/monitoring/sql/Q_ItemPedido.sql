-- The order's items with their products and Ravex ids.
select i.quantidade, i.valor_unitario, i.sequencial_item_pedido, i.id_integracao_ravex item_integracao_ravex,
       p.id_integracao_ravex ped_integracao_ravex, pr.id_integracao_ravex prod_integracao_ravex,
       pr.codigo_produto, pr.sequencial_produto, pr.descricao, pr.unidade_medida_indea,
       pr.peso_bruto, pr.peso_liquido, count(*) over () total_registro
  from norda_ven.item_pedido i
  join norda_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido
  join norda_ven.produto pr on pr.sequencial_produto = i.sequencial_produto
 where i.sequencial_pedido = :sequencial_pedido
 order by i.sequencial_item_pedido
