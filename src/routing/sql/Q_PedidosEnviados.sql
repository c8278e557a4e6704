-- Orders sent to the route planner: orders of the company dated in the period by the filter date
-- of the company whose register row is in state E, whatever their status or closing, with the
-- required client, state and representative and an unlabelled item. Carries the
-- name of the file the order went in and when it was registered as sent. Volumes, weight and value as in the pending list (see
-- Q_Pedidos.sql for the rules). The representative's code serves a re-send to Roadnet.
--
-- Plan: as Q_Pedidos.sql (one scan of the company's orders with the filter date chosen by three
-- gated ranges the planner can estimate, those orders' items read in one scan of the item index
-- with their keys as an array and summed with the rules inlined, one inlined telephone lookup per
-- client entity, the address picked by CASE). The register holds
-- at most one row per order, so joining its row in state E both selects the order and gives the
-- file name.
WITH candidatos AS MATERIALIZED (
    SELECT p.sequencial_pedido, p.situacao, p.data_emissao, p.data_entrega, p.codigo_empresa,
           p.observacao, p.hora_inicial, p.hora_final, p.codigo_cliente, p.codigo_cliente_remessa,
           p.sequencial_local_entrega, p.codigo_representante, pi.nome_arquivo, pi.data_envio
      FROM norda_ven.parametros par
      JOIN norda_ven.pedido p ON p.codigo_empresa = par.codigo_empresa
      JOIN norda_ven.pedido_integracao pi ON pi.sequencial_pedido = p.sequencial_pedido
     WHERE par.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
       AND ((par.roteirizar_pedidos_filtro = 'F' AND p.data_faturamento BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
            OR (par.roteirizar_pedidos_filtro = 'E' AND p.data_emissao BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
            OR (par.roteirizar_pedidos_filtro = 'T' AND p.data_entrega BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)))
       AND (p.data_faturamento BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
            OR p.data_emissao BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
            OR p.data_entrega BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
       AND pi.situacao_integracao = 'E'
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
       p.data_emissao,
       p.data_entrega,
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
       p.codigo_representante,
       p.nome_arquivo,
       p.data_envio
  FROM candidatos p
  JOIN itens it ON it.sequencial_pedido = p.sequencial_pedido
  JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
  JOIN norda_mat.estado est ON est.uf = cli.uf
  LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
  LEFT JOIN norda_mat.estado est_le ON est_le.uf = le.uf
  LEFT JOIN norda_fin.regiao_venda rv ON rv.sequencial_regiao_venda = cli.sequencial_regiao_venda
  JOIN norda_fin.representante rep ON rep.codigo_representante = p.codigo_representante
  LEFT JOIN telefones tel ON tel.id_entidade = cli.id_entidade
 ORDER BY p.sequencial_pedido
