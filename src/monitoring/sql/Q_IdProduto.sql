select id_integracao_ravex from norda_ven.produto where sequencial_produto = :sequencial_produto
