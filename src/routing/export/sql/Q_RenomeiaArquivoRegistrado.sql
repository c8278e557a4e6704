-- A file of an export placed under another name than registered (its name was taken by a file no
-- export wrote): the register rows of its orders (PEDIDOS) and clients (CLIENTES), array literals,
-- that still name ANTIGO take NOVO. The rows are locked in the order of their keys, as every claim
-- takes them.
WITH pedidos AS (
    SELECT pi.id_pedido_integracao
      FROM norda_ven.pedido_integracao pi
     WHERE pi.sequencial_pedido = ANY (CAST(:PEDIDOS AS integer[]))
       AND pi.nome_arquivo = CAST(:ANTIGO AS varchar)
     ORDER BY pi.sequencial_pedido
       FOR UPDATE
),
renomeados AS (
    UPDATE norda_ven.pedido_integracao pi
       SET nome_arquivo = CAST(:NOVO AS varchar)
      FROM pedidos p
     WHERE pi.id_pedido_integracao = p.id_pedido_integracao
),
clientes AS (
    SELECT ci.id_cliente_integracao
      FROM norda_ven.cliente_integracao ci
     WHERE ci.codigo_cliente = ANY (CAST(:CLIENTES AS integer[]))
       AND ci.nome_arquivo = CAST(:ANTIGO AS varchar)
     ORDER BY ci.codigo_cliente
       FOR UPDATE
)
UPDATE norda_ven.cliente_integracao ci
   SET nome_arquivo = CAST(:NOVO AS varchar)
  FROM clientes c
 WHERE ci.id_cliente_integracao = c.id_cliente_integracao
