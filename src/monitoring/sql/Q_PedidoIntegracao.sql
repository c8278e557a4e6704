select id_pedido_integracao, situacao_integracao
  from norda_ven.pedido_integracao
 where sequencial_pedido = :sequencial_pedido
