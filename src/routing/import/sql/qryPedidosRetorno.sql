-- The orders of a return that belong to the company, with the load each is on (null when none) and
-- its status. Locked until the import ends, so no other session places them meanwhile.
SELECT p.sequencial_pedido, p.situacao, r.sequencial_romaneio
  FROM norda_ven.pedido p
  LEFT JOIN norda_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
 WHERE p.sequencial_pedido = ANY (CAST(:PEDIDOS AS integer[]))
   AND p.codigo_empresa = :CODIGO_EMPRESA
   FOR UPDATE OF p
