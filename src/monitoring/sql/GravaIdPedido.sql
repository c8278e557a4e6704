update norda_ven.pedido set id_integracao_ravex = :id where sequencial_pedido = :chave
