-- Where the orders an export could not take are registered now: each order of PEDIDOS (an array
-- literal of order numbers), by number, with the file its register row names (no row: null).
SELECT p.pedido, pi.situacao_integracao, pi.nome_arquivo
  FROM unnest(CAST(:PEDIDOS AS integer[])) AS p(pedido)
  LEFT JOIN norda_ven.pedido_integracao pi ON pi.sequencial_pedido = p.pedido
 ORDER BY p.pedido
