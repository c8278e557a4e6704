-- Pending orders of a company and period: closed orders in the routed status, dated in the period
-- by the filter date of the company, never registered as sent, with a client, its state, a
-- representative and an order category, not blocked at SEFAZ and with at least one unlabelled
-- item. One row per order with its volumes, weight and value summed over all its items.
--
-- Cancelled orders already sent are not offered again: the status filter excludes status C and R.
-- A not-shipped weighed item whose unit weight is 0 or unknown counts 1 volume, like an item
-- lighter than its unit weight, instead of failing the whole list with a division by zero.
--
-- Plan (what keeps it fast):
-- * candidatos reads the company's orders once, with every order column the list shows: the
--   company's filter date is chosen by three ranges, each gated by the company's filter code, so
--   the planner estimates the period's orders from the date statistics (a CASE over the filter
--   code got a default selectivity, a tenth of the real count, and plans sized for it); the OR of
--   the three date ranges lets the (company, date) indexes narrow the scan. The register is an
--   anti join, a probe of its unique order key per order or a hash of it, whichever the estimate
--   favours. The module's session runs without JIT, so the true estimate does not buy a compile
--   on every search.
-- * itens reads the items of those orders in one scan of the item index with the candidates' keys
--   as an array (items carry no company or date, so the candidate orders are the narrowest way in;
--   one index scan walks the keys in order instead of a nested-loop probe per order, which cost
--   about a quarter of the statement), hashes the products and sums the items with the rules
--   inlined as plain expressions. Orders whose items are all labelled are dropped there.
-- * telefones looks up one telephone per client entity through the inlinable telephone table
--   function (an index probe, no SQL function call per row); so_numero is inlined too.
-- * The address comes from the delivery place or the client by CASE: no subquery per row.
-- * The order columns are not read again: no second visit to the order table.
WITH candidatos AS MATERIALIZED (
    SELECT p.sequencial_pedido, p.situacao, p.situacao_sintegra, p.data_emissao, p.data_entrega,
           p.sequencial_romaneio, p.codigo_empresa, p.observacao, p.hora_inicial, p.hora_final,
           p.codigo_cliente, p.codigo_cliente_remessa, p.sequencial_local_entrega,
           p.codigo_representante, p.codigo_categoria_pedido
      FROM norda_ven.parametros par
      JOIN norda_ven.pedido p ON p.codigo_empresa = par.codigo_empresa
     WHERE par.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
       AND ((par.roteirizar_pedidos_filtro = 'F' AND p.data_faturamento BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
            OR (par.roteirizar_pedidos_filtro = 'E' AND p.data_emissao BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
            OR (par.roteirizar_pedidos_filtro = 'T' AND p.data_entrega BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)))
       AND (p.data_faturamento BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
            OR p.data_emissao BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
            OR p.data_entrega BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
       AND p.fechado = 1
       AND p.situacao = par.roteirizar_pedidos
       AND p.situacao NOT IN ('C', 'R')
       AND coalesce(p.situacao_sintegra, 'N') <> 'B'
       AND NOT EXISTS (SELECT 1 FROM norda_ven.pedido_integracao pi WHERE pi.sequencial_pedido = p.sequencial_pedido)
),
itens AS (
    SELECT i.sequencial_pedido,
           coalesce(sum(norda_ven.item_volumes(i.expedido = 1, i, pr)), 0) AS total_qtde,
           coalesce(sum(norda_ven.item_peso(i, pr)), 0) AS total_peso,
           sum(coalesce(round(norda_ven.item_valor(i, pr), 2), 0)) AS valor_total
      FROM norda_ven.item_pedido i
      JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     WHERE i.sequencial_pedido = ANY (ARRAY(SELECT c.sequencial_pedido FROM candidatos c))
     GROUP BY i.sequencial_pedido
    HAVING bool_or(i.rotulo IS NULL)
),
telefones AS MATERIALIZED (
    SELECT e.id_entidade, substr(norda.so_numero(t.telefone), 1, 20) AS telefone
      FROM (SELECT DISTINCT cli.id_entidade
              FROM candidatos c
              JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(c.codigo_cliente_remessa, c.codigo_cliente)) e
      LEFT JOIN LATERAL norda_ven.entidade_telefone_principal(e.id_entidade, NULL) t ON true
)
SELECT 0 AS selecionado,
       p.sequencial_pedido,
       p.situacao,
       p.situacao_sintegra,
       p.data_emissao,
       p.data_entrega,
       p.sequencial_romaneio,
       p.codigo_empresa,
       CASE WHEN p.situacao = 'C' THEN 'S' END AS pedido_inativo,
       substr(coalesce(p.observacao, cli.nome_fantazia), 1, 20) AS observacao_pedido,
       coalesce(p.hora_final - p.hora_inicial, 20) AS tempo_servico,
       it.total_qtde,
       it.total_peso,
       it.valor_total,
       cli.codigo_cliente,
       cli.razao_social,
       cli.nome_fantazia,
       cli.cgc,
       cli.tipo_pessoa,
       cli.inscricao_estadual,
       cli.e_mail,
       cli.contato,
       cli.id_integracao_ravex,
       nullif(CASE WHEN le.sequencial_local_entrega IS NULL THEN concat(cli.endereco, ', ' || cli.numero) ELSE concat(le.endereco, ', ' || le.numero) END, '') AS endereco,
       coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.numero ELSE le.numero END, '0') AS numero,
       coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.bairro ELSE le.bairro END, ' ') AS bairro,
       coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.cidade ELSE le.cidade END, ' ') AS cidade,
       coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.uf ELSE le.uf END, ' ') AS uf,
       coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN est.nome ELSE est_le.nome END, ' ') AS estado,
       substr(norda.so_numero(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.cep ELSE le.cep END), 1, 10) AS cep,
       tel.telefone,
       tel.telefone AS fax,
       'A' AS id_entrada,
       rv.sequencial_regiao_venda,
       rv.nome,
       rep.nome_fantasia AS representante,
       rep.codigo_representante,
       coalesce(cat.consulta_sit_cliente_sefaz, 0) AS consulta_sefaz,
       tc.descricao AS descricao_tipo_cliente
  FROM candidatos p
  JOIN itens it ON it.sequencial_pedido = p.sequencial_pedido
  JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
  JOIN norda_mat.estado est ON est.uf = cli.uf
  LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
  LEFT JOIN norda_mat.estado est_le ON est_le.uf = le.uf
  LEFT JOIN norda_fin.regiao_venda rv ON rv.sequencial_regiao_venda = cli.sequencial_regiao_venda
  JOIN norda_fin.representante rep ON rep.codigo_representante = p.codigo_representante
  JOIN norda_ven.categoria_pedido cat ON cat.codigo_categoria_pedido = p.codigo_categoria_pedido
  LEFT JOIN norda_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = cli.sequencial_tipo_cliente
  LEFT JOIN telefones tel ON tel.id_entidade = cli.id_entidade
 ORDER BY p.sequencial_pedido
