select estado, operacao from norda_ven.envio_monitoramento where objeto = :objeto and chave = :chave
