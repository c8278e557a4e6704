-- The order with its client (the delivery client when there is one), the client's type, the
-- delivery address (the order's delivery place when it has one) and the Ravex ids.
select p.sequencial_pedido, p.data_entrega, p.data_emissao, p.valor, p.observacao,
       c.codigo_cliente, c.cgc, c.inscricao_estadual, c.razao_social,
       left(norda.so_numero(norda_ven.pkg_entidade_telefone_entidade(c.id_entidade, null)), 20) telefone,
       c.e_mail,
       case when le.sequencial_local_entrega is not null
            then le.endereco || coalesce(', ' || le.numero, '')
            else c.endereco || coalesce(', ' || c.numero, '') end endereco,
       coalesce(case when le.sequencial_local_entrega is not null then le.bairro else c.bairro end, ' ') bairro,
       left(norda.so_numero(case when le.sequencial_local_entrega is not null then le.cep else c.cep end), 10) cep,
       c.sequencial_tipo_cliente, tc.descricao descricao_tipo_cliente,
       tc.id_integracao_ravex tipo_cliente_integracao_ravex, c.id_integracao_ravex cliente_integracao_ravex,
       p.id_integracao_ravex ped_integracao_ravex
  from norda_ven.pedido p
  join norda_fin.cliente c on c.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
  left join norda_fin.tipo_cliente tc on tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
  left join norda_fin.local_entrega le on le.sequencial_local_entrega = p.sequencial_local_entrega
 where p.codigo_empresa = :codigo_empresa
   and p.sequencial_pedido = :sequencial_pedido
