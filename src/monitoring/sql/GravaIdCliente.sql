update norda_fin.cliente set id_integracao_ravex = :id where codigo_cliente = :chave
