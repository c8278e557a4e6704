update norda_ven.romaneio set status_monitoramento = 1, id_viagem_trafegus = :id where sequencial_romaneio = :chave
