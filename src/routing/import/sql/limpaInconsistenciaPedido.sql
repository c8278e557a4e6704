-- Deletes the stored inconsistency records of the orders (every earlier return's). PEDIDOS is an
-- integer array.
DELETE FROM norda_ven.retorno_roteirizador_inconsis
 WHERE sequencial_pedido = ANY (CAST(:PEDIDOS AS integer[]))
