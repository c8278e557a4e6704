update norda_ven.produto set id_integracao_ravex = :id where sequencial_produto = :chave
