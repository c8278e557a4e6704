-- Registers the orders of a first export as sent, all in one statement, and claims them doing so:
-- an order of PEDIDOS gets its row only while it has none (it is still pending). An order that has
-- a row, or gets one from another session meanwhile (the insert waits for that session's outcome),
-- is left as it is. Rows are inserted in the order of the order keys, so two exports of
-- overlapping orders wait for each other in one order and never deadlock. A key is drawn for every
-- order. Returns the orders not taken (none when every order was still pending).
-- PEDIDOS, SITUACOES_PEDIDO and SITUACOES_INTEGRACAO are array literals, element by element.
WITH r AS MATERIALIZED (
    SELECT *
      FROM unnest(CAST(:PEDIDOS AS integer[]), CAST(:SITUACOES_PEDIDO AS varchar[]),
                  CAST(:SITUACOES_INTEGRACAO AS varchar[]))
           AS r(sequencial_pedido, situacao_pedido, situacao_integracao)
),
novos AS (
    INSERT INTO norda_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido,
                                             situacao_integracao, nome_arquivo)
    SELECT nextval('norda_ven.sq_pedido_integracao'), r.sequencial_pedido, r.situacao_pedido, r.situacao_integracao,
           CAST(:NOME_ARQUIVO AS varchar)
      FROM r
     ORDER BY r.sequencial_pedido
        ON CONFLICT (sequencial_pedido) DO NOTHING
    RETURNING sequencial_pedido
)
SELECT r.sequencial_pedido
  FROM r
 WHERE NOT EXISTS (SELECT 1 FROM novos n WHERE n.sequencial_pedido = r.sequencial_pedido)
 ORDER BY r.sequencial_pedido
