update norda_rh.funcionario set id_motorista_trafegus = :id where id_entidade = :chave
