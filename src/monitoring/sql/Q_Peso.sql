-- Gross weight of the whole order: every item's weight by the shipping rules.
select coalesce(sum(norda_ven.item_peso(i, pr)), 0) peso_bruto
  from norda_ven.item_pedido i
  join norda_ven.produto pr on pr.sequencial_produto = i.sequencial_produto
 where i.sequencial_pedido = :sequencial_pedido
