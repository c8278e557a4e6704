-- The orders of a return with their client, value, loading order and current load.
SELECT p.sequencial_pedido, p.data_emissao, c.razao_social, p.valor, p.ordem_carregamento, p.sequencial_romaneio,
       p.id_integracao_ravex
  FROM norda_ven.retorno_roteirizador_pedido r
  JOIN norda_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
  JOIN norda_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE r.id_retorno_roteirizador = :ID_RETORNO_ROTEIRIZADOR
 ORDER BY p.sequencial_pedido
