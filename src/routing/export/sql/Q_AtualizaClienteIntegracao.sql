-- Registers the clients of one export as sent, all in one statement, updating the row of a registered client in place.
-- Rows are written in the order of the client codes, so two exports that share clients wait for
-- each other in one order and never deadlock.
-- CLIENTES is a JSON array of {"ordem", "codigo_cliente", "situacao_integracao"}.
INSERT INTO norda_ven.cliente_integracao (id_cliente_integracao, codigo_cliente, situacao_integracao, nome_arquivo)
SELECT nextval('norda_ven.sq_cliente_integracao'), r.codigo_cliente, r.situacao_integracao,
       CAST(:NOME_ARQUIVO AS varchar)
  FROM json_to_recordset(CAST(:CLIENTES AS json))
       AS r(ordem integer, codigo_cliente integer, situacao_integracao varchar)
 ORDER BY r.codigo_cliente
    ON CONFLICT (codigo_cliente) DO UPDATE
   SET situacao_integracao = EXCLUDED.situacao_integracao,
       nome_arquivo = EXCLUDED.nome_arquivo
