-- Orders of the load without a monitoring route id.
select p.sequencial_pedido
  from norda_ven.pedido p
 where p.sequencial_romaneio = :sequencial_romaneio
   and p.rota_monitoramento_id is null
 order by p.sequencial_pedido
