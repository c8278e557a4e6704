-- Registers the orders of one export as sent, all in one statement: an order already registered is
-- updated in place, any other gets a row. A key is drawn for every order, also for one that has a row.
-- PEDIDOS is a JSON array of {"ordem", "sequencial_pedido", "situacao_pedido", "situacao_integracao"}.
INSERT INTO norda_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido,
                                         situacao_integracao, nome_arquivo)
SELECT nextval('norda_ven.sq_pedido_integracao'), r.sequencial_pedido, r.situacao_pedido, r.situacao_integracao,
       CAST(:NOME_ARQUIVO AS varchar)
  FROM json_to_recordset(CAST(:PEDIDOS AS json))
       AS r(ordem integer, sequencial_pedido integer, situacao_pedido varchar, situacao_integracao varchar)
 ORDER BY r.ordem
    ON CONFLICT (sequencial_pedido) DO UPDATE
   SET situacao_pedido = EXCLUDED.situacao_pedido,
       situacao_integracao = EXCLUDED.situacao_integracao,
       nome_arquivo = EXCLUDED.nome_arquivo
