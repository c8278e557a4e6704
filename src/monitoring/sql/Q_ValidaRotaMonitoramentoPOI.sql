-- Monitoring points of the load's orders.
select distinct p.rota_monitoramento_poi, p.rota_monitoramento_id
  from norda_ven.pedido p
 where p.sequencial_romaneio = :sequencial_romaneio
   and p.rota_monitoramento_poi is not null
