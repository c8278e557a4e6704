update norda_ven.romaneio set id_viagem_monitoramento = null where sequencial_romaneio = :sequencial_romaneio
