-- Reference for tst_order_lists_reference: src/routing/sql/Q_PedidosEnviados.sql as it was before its plan was
-- reworked, with the send date (data_envio) added as its last column when the register got one. The
-- current statement must give exactly these rows and figures.
--
-- Orders sent to the route planner: orders of the company dated in the period by the filter date
-- of the company whose register row is in state E, whatever their status or closing, with the
-- required client, state and representative and an unlabelled item. Carries the
-- name of the file the order went in. Volumes, weight and value as in the pending list (see
-- Q_Pedidos.sql for the rules).
WITH candidatos AS (
    SELECT p.sequencial_pedido
      FROM norda_ven.parametros par
      JOIN norda_ven.pedido p ON p.codigo_empresa = par.codigo_empresa
     WHERE par.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
       AND par.roteirizar_pedidos_filtro = 'F'
       AND p.data_faturamento BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
       AND EXISTS (SELECT 1 FROM norda_ven.pedido_integracao pi
                    WHERE pi.sequencial_pedido = p.sequencial_pedido AND pi.situacao_integracao = 'E')
    UNION ALL
    SELECT p.sequencial_pedido
      FROM norda_ven.parametros par
      JOIN norda_ven.pedido p ON p.codigo_empresa = par.codigo_empresa
     WHERE par.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
       AND par.roteirizar_pedidos_filtro = 'E'
       AND p.data_emissao BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
       AND EXISTS (SELECT 1 FROM norda_ven.pedido_integracao pi
                    WHERE pi.sequencial_pedido = p.sequencial_pedido AND pi.situacao_integracao = 'E')
    UNION ALL
    SELECT p.sequencial_pedido
      FROM norda_ven.parametros par
      JOIN norda_ven.pedido p ON p.codigo_empresa = par.codigo_empresa
     WHERE par.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
       AND par.roteirizar_pedidos_filtro = 'T'
       AND p.data_entrega BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
       AND EXISTS (SELECT 1 FROM norda_ven.pedido_integracao pi
                    WHERE pi.sequencial_pedido = p.sequencial_pedido AND pi.situacao_integracao = 'E')
),
itens AS (
    SELECT i.sequencial_pedido,
           bool_or(i.rotulo IS NULL) AS tem_item_sem_rotulo,
           coalesce(sum(norda_ven.item_volumes(i.expedido = 1, i, pr)), 0) AS total_qtde,
           coalesce(sum(norda_ven.item_peso(i, pr)), 0) AS total_peso,
           sum(coalesce(round(norda_ven.item_valor(i, pr), 2), 0)) AS valor_total
      FROM candidatos c
      JOIN norda_ven.item_pedido i ON i.sequencial_pedido = c.sequencial_pedido
      JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     GROUP BY i.sequencial_pedido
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
       nullif(concat(ende.endereco, ', ' || ende.numero), '') AS endereco,
       coalesce(ende.numero, '0') AS numero,
       coalesce(ende.bairro, ' ') AS bairro,
       coalesce(ende.cidade, ' ') AS cidade,
       coalesce(ende.uf, ' ') AS uf,
       coalesce(ende.estado, ' ') AS estado,
       substr(norda.so_numero(ende.cep), 1, 10) AS cep,
       tel.telefone,
       tel.telefone AS fax,
       'A' AS id_entrada,
       rv.sequencial_regiao_venda,
       rv.nome,
       rep.nome_fantasia AS representante,
       p.codigo_representante,
       pi.nome_arquivo,
       pi.data_envio
  FROM candidatos c
  JOIN norda_ven.pedido p ON p.sequencial_pedido = c.sequencial_pedido
  JOIN itens it ON it.sequencial_pedido = p.sequencial_pedido
  JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
  JOIN norda_mat.estado est ON est.uf = cli.uf
  LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
  LEFT JOIN norda_mat.estado est_le ON est_le.uf = le.uf
  LEFT JOIN norda_fin.regiao_venda rv ON rv.sequencial_regiao_venda = cli.sequencial_regiao_venda
  JOIN norda_fin.representante rep ON rep.codigo_representante = p.codigo_representante
  JOIN norda_ven.pedido_integracao pi ON pi.sequencial_pedido = p.sequencial_pedido
 CROSS JOIN LATERAL (
       SELECT le.endereco, le.numero, le.bairro, le.cidade, le.uf, le.cep, est_le.nome AS estado
        WHERE le.sequencial_local_entrega IS NOT NULL
       UNION ALL
       SELECT cli.endereco, cli.numero, cli.bairro, cli.cidade, cli.uf, cli.cep, est.nome
        WHERE le.sequencial_local_entrega IS NULL
       ) ende
 CROSS JOIN LATERAL (
       SELECT substr(norda.so_numero(norda_ven.pkg_entidade_telefone_entidade(cli.id_entidade, NULL)), 1, 20) AS telefone
        OFFSET 0  -- one call for both columns
       ) tel
 WHERE it.tem_item_sem_rotulo
 ORDER BY p.sequencial_pedido
