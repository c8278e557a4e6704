-- Pending orders of a company and period: closed orders in the routed status, dated in the period
-- by the filter date of the company, never registered as sent, with a client, its state, a
-- representative and an order category, not blocked at SEFAZ and with at least one unlabelled
-- item. One row per order with its volumes, weight and value summed over all its items.
--
-- Cancelled orders already sent are not offered again: the status filter excludes status C and R.
-- A not-shipped weighed item whose unit weight is 0 or unknown counts 1 volume, like an item
-- lighter than its unit weight, instead of failing the whole list with a division by zero.
--
-- The rows come finished from norda_ven.pedido_linha_roteirizacao, which the database keeps
-- equal to that computation in every statement that writes what it reads (the rules, the totals
-- and the columns are in norda_ven.pedido_linha_roteirizacao_calculada). Decided here: what
-- depends on the company's sales parameters (the routed status and the filter date) and the
-- register of sent orders, an anti join on its unique order key. The filter date is chosen by
-- three ranges, each gated by the company's filter code, so the planner estimates the period's
-- rows from the date statistics, and the OR of the three ranges lets the partial (company, date)
-- indexes of the pending rows narrow the scan.
SELECT 0 AS selecionado,
       l.sequencial_pedido,
       l.situacao,
       l.situacao_sintegra,
       l.data_emissao,
       l.data_entrega,
       l.sequencial_romaneio,
       l.codigo_empresa,
       CASE WHEN l.situacao = 'C' THEN 'S' END AS pedido_inativo,
       l.observacao_pedido,
       l.tempo_servico,
       l.total_qtde,
       l.total_peso,
       l.valor_total,
       l.codigo_cliente,
       l.razao_social,
       l.nome_fantazia,
       l.cgc,
       l.tipo_pessoa,
       l.inscricao_estadual,
       l.e_mail,
       l.contato,
       l.id_integracao_ravex,
       l.endereco,
       l.numero,
       l.bairro,
       l.cidade,
       l.uf,
       l.estado,
       l.cep,
       l.telefone,
       l.telefone AS fax,
       'A' AS id_entrada,
       l.sequencial_regiao_venda,
       l.nome,
       l.representante,
       l.codigo_representante,
       l.consulta_sefaz,
       l.descricao_tipo_cliente
  FROM norda_ven.parametros par
  JOIN norda_ven.pedido_linha_roteirizacao l ON l.codigo_empresa = par.codigo_empresa
 WHERE par.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
   AND l.pendente
   AND ((par.roteirizar_pedidos_filtro = 'F' AND l.data_faturamento BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
        OR (par.roteirizar_pedidos_filtro = 'E' AND l.data_emissao BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
        OR (par.roteirizar_pedidos_filtro = 'T' AND l.data_entrega BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)))
   AND (l.data_faturamento BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
        OR l.data_emissao BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
        OR l.data_entrega BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
   AND l.situacao = par.roteirizar_pedidos
   AND NOT EXISTS (SELECT 1 FROM norda_ven.pedido_integracao pi WHERE pi.sequencial_pedido = l.sequencial_pedido)
 ORDER BY l.sequencial_pedido
