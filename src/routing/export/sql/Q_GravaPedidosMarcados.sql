-- Lists the orders of an export (PEDIDOS, an array literal of order numbers) under a key of the
-- scratch list of the connection, in the given order.
INSERT INTO norda.clausula_in (chave, numero)
SELECT CAST(:CHAVE AS integer), p.pedido
  FROM unnest(CAST(:PEDIDOS AS integer[])) WITH ORDINALITY AS p(pedido, ordem)
 ORDER BY p.ordem
