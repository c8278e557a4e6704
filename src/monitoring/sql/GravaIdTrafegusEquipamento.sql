update norda_fro.equipamento set id_integracao_trafegus = :id where codigo_equipamento = :chave
