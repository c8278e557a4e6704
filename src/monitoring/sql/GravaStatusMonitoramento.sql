update norda_ven.romaneio set status_monitoramento = :status where sequencial_romaneio = :chave
