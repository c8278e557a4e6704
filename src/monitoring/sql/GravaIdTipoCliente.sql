update norda_fin.tipo_cliente set id_integracao_ravex = :id where sequencial_tipo_cliente = :chave
