update norda_ven.pedido set situacao_sintegra = :SITUACAO where sequencial_pedido = :PEDIDO
