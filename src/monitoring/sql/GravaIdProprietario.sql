update norda_fro.proprietario set id_integracao_ravex = :id where codigo_proprietario = :chave
