-- Authorised electronic invoices of the load, each under its order's delivery, with the load's
-- valid transport document when there is one.
select 1 sequencia, 'E' tipoocorrencia, n.numero_documento numero, n.serie,
       n.peso_bruto::float8 pesobruto, n.peso_liquido::float8 pesoliquido, n.valor_total::float8 valor,
       n.quantidade_volumes::float8 quantidadecaixas, n.quantidade_volumes::float8 quantidadeestimadaitens,
       ct.numero_documento numerocte, ct.data_emissao dataemissaocte, ct.valor_total_carga valorcte,
       pa.id_embarcador_ravex remetendeid, r.id_viagem_monitoramento, p.id_entrega_monitoramento numeropedido,
       nf.id_integracao_monitoramento id_monitoramento_nota, nf.id_nota_fiscal
  from norda_ven.romaneio r
  join norda_mat.nota_saida n on n.sequencial_romaneio = r.sequencial_romaneio
  join norda_nfe.nota_fiscal nf on nf.id_nota_saida = n.id_nota_saida and nf.situacao = 'A'
  left join norda_ven.pedido p on p.sequencial_pedido = n.sequencial_pedido
  left join norda_ven.parametros pa on pa.codigo_empresa = r.codigo_empresa
  left join lateral (select c.numero_documento, c.data_emissao, coalesce(c.valor_total_carga, 0)::float8 valor_total_carga
                       from norda_fis.cte c
                      where c.sequencial_romaneio = r.sequencial_romaneio and c.situacao = 'A'
                      order by c.id_cte limit 1) ct on true
 where r.sequencial_romaneio = :sequencial_romaneio
   and :codigo_empresa in (0, r.codigo_empresa)
   and upper(coalesce(r.situacao, ' ')) <> 'C'
 order by n.numero_documento, nf.id_nota_fiscal
