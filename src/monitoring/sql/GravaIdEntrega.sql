update norda_ven.pedido set id_entrega_monitoramento = :id where sequencial_pedido = :chave
