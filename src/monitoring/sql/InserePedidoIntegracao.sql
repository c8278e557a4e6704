insert into norda_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido, situacao_integracao,
                                         nome_arquivo)
values (:id_pedido_integracao, :sequencial_pedido, 'F', 'E', 'API')
