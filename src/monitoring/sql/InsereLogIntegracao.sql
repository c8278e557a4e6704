insert into norda_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,
                                      situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)
values (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave,
        :situacao, :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao)
