-- The stops of every load of a return, in delivery order: the order's current load and position,
-- its client and the coordinates of the address it is delivered to (the delivery place when it
-- has one, else the client).
SELECT p.sequencial_romaneio,
       p.ordem_carregamento,
       p.sequencial_pedido,
       cli.razao_social,
       CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.latitude ELSE cli.latitude END AS latitude,
       CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.longitude ELSE cli.longitude END AS longitude
  FROM norda_ven.retorno_roteirizador_pedido r
  JOIN norda_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
  JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
  LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
 WHERE r.id_retorno_roteirizador = :ID_RETORNO_ROTEIRIZADOR
   AND p.sequencial_romaneio IS NOT NULL
 ORDER BY p.sequencial_romaneio, p.ordem_carregamento NULLS LAST, p.sequencial_pedido
