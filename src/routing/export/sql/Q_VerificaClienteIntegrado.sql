-- Register state of the clients of an export (CLIENTES, an array literal of client codes).
SELECT ci.codigo_cliente, ci.situacao_integracao
  FROM norda_ven.cliente_integracao ci
 WHERE ci.codigo_cliente = ANY (CAST(:CLIENTES AS integer[]))
