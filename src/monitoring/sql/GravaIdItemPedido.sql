update norda_ven.item_pedido set id_integracao_ravex = :id where sequencial_item_pedido = :chave
