update norda_ven.pedido_integracao set situacao_integracao = 'E' where id_pedido_integracao = :id_pedido_integracao
