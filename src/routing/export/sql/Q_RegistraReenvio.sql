-- Registers the orders of a re-send again, updating their rows in place, and claims them doing so:
-- the row of each order of PEDIDOS is locked, in the order of the order keys (so two re-sends of
-- overlapping orders never deadlock), and updated only while it is still registered as sent to the
-- file the re-send's list showed (arquivo_listado). A row another session changed meanwhile (the
-- lock waits for that session, then the row is checked again) or removed is left as it is.
-- Returns the orders not taken (none when every row was still as listed).
-- PEDIDOS, SITUACOES_PEDIDO, SITUACOES_INTEGRACAO and ARQUIVOS_LISTADOS are array literals,
-- element by element.
WITH r AS MATERIALIZED (
    SELECT *
      FROM unnest(CAST(:PEDIDOS AS integer[]), CAST(:SITUACOES_PEDIDO AS varchar[]),
                  CAST(:SITUACOES_INTEGRACAO AS varchar[]), CAST(:ARQUIVOS_LISTADOS AS varchar[]))
           AS r(sequencial_pedido, situacao_pedido, situacao_integracao, arquivo_listado)
),
alvos AS MATERIALIZED (
    SELECT pi.id_pedido_integracao, r.sequencial_pedido, r.situacao_pedido, r.situacao_integracao
      FROM norda_ven.pedido_integracao pi
      JOIN r ON r.sequencial_pedido = pi.sequencial_pedido
     WHERE pi.situacao_integracao = 'E'
       AND pi.nome_arquivo IS NOT DISTINCT FROM r.arquivo_listado
     ORDER BY pi.sequencial_pedido
       FOR UPDATE OF pi
),
atualizados AS (
    UPDATE norda_ven.pedido_integracao pi
       SET situacao_pedido = a.situacao_pedido,
           situacao_integracao = a.situacao_integracao,
           nome_arquivo = CAST(:NOME_ARQUIVO AS varchar)
      FROM alvos a
     WHERE pi.id_pedido_integracao = a.id_pedido_integracao
    RETURNING pi.sequencial_pedido
)
SELECT r.sequencial_pedido
  FROM r
 WHERE NOT EXISTS (SELECT 1 FROM atualizados u WHERE u.sequencial_pedido = r.sequencial_pedido)
 ORDER BY r.sequencial_pedido
