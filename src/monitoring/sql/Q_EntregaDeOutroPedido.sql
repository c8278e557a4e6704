-- Another order of the load that holds this Ravex delivery.
select p.sequencial_pedido
  from norda_ven.pedido p
 where p.sequencial_romaneio = :sequencial_romaneio
   and p.id_entrega_monitoramento = :id
   and p.sequencial_pedido <> :sequencial_pedido
 limit 1
