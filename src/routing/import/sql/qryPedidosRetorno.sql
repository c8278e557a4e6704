-- The orders of a return that belong to the company, with the load each is on (null when none) and
-- its status. Locked in key order until the import ends, so no other session places them
-- meanwhile. The load is the order's own column: after a wait for the lock it is read as the
-- session that held the order left it, while a join to the load would still give the load as the
-- statement's start saw it (none, when that session made it).
SELECT p.sequencial_pedido, p.situacao, p.sequencial_romaneio
  FROM norda_ven.pedido p
 WHERE p.sequencial_pedido = ANY (CAST(:PEDIDOS AS integer[]))
   AND p.codigo_empresa = :CODIGO_EMPRESA
 ORDER BY p.sequencial_pedido
   FOR UPDATE
