update norda_fro.tipo_frota set id_integracao_ravex = :id where codigo_tipo = :chave
