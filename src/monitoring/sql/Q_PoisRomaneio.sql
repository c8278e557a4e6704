-- Monitoring points of the load's orders, each once, in the order of the orders that carry them.
select p.rota_monitoramento_id, p.rota_monitoramento_poi
  from norda_ven.pedido p
 where p.sequencial_romaneio = :sequencial_romaneio
   and p.rota_monitoramento_poi is not null
 group by p.rota_monitoramento_id, p.rota_monitoramento_poi
 order by min(p.sequencial_pedido), p.rota_monitoramento_poi
