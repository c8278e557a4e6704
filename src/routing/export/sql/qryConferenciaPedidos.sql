-- What the pre-flight check of an export reads beyond the order list: for each order of PEDIDOS
-- (an array literal of order numbers), the street and coordinates of the address its files carry
-- (the delivery place when the order has one, else the client).
SELECT p.sequencial_pedido,
       CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.endereco ELSE cli.endereco END AS rua,
       CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.latitude ELSE cli.latitude END AS latitude,
       CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.longitude ELSE cli.longitude END AS longitude
  FROM norda_ven.pedido p
  JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
  LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
 WHERE p.sequencial_pedido = ANY (CAST(:PEDIDOS AS integer[]))
