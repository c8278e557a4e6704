select 1 from norda_ven.romaneio where sequencial_romaneio = :chave
