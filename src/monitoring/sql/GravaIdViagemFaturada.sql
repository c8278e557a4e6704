update norda_ven.romaneio set id_viagem_monitoramento = :id where sequencial_romaneio = :chave
