update norda_fro.equipamento set id_integracao_ravex = :id where codigo_equipamento = :chave
