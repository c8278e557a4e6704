-- The company's orders listed under key 1 of the scratch list that have items, ordered by client
-- and order number, with their representative and their totals over all items: value (items not
-- rounded), volumes and weight as texts with a decimal point whatever the server's locale, and the
-- weight of the "CCO" products as a number.
WITH totais AS (
    SELECT i.sequencial_pedido,
           coalesce(sum(norda_ven.item_valor(i, pr)), 0) AS valor_total,
           sum(norda_ven.item_volumes(i.expedido = 1, i, pr)) AS total_qtde,
           sum(norda_ven.item_peso(i, pr)) AS total_peso,
           coalesce(sum(norda_ven.item_peso(i, pr)) FILTER (WHERE pr.tipo_classificacao = 'CCO'), 0) AS peso_cco
      FROM norda_ven.pedido p
      JOIN norda_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
      JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
       AND p.sequencial_pedido IN (SELECT ci.numero::integer FROM norda.clausula_in ci WHERE ci.chave = 1)
     GROUP BY i.sequencial_pedido
)
SELECT coalesce(p.codigo_cliente_remessa, p.codigo_cliente)::text AS codigo_cliente,
       'O' AS tipo_entrega,
       to_char(coalesce(p.data_entrega, p.data_emissao), 'YYYY') AS ano,
       to_char(coalesce(p.data_entrega, p.data_emissao), 'MM') AS mes,
       to_char(coalesce(p.data_entrega, p.data_emissao), 'DD') AS dia,
       p.sequencial_pedido,
       p.numero_pedido,
       p.codigo_representante::text AS codigo_representante,
       translate(rep.razao_social, 'ÇÃÕ', 'CAO') AS nome_representante,
       to_char(t.valor_total, 'FM9999999999999.00') AS valor_total,
       to_char(t.total_qtde, 'FM9999999999999.00') AS total_qtde,
       to_char(t.total_peso, 'FM9999999999999.000') AS total_peso,
       t.peso_cco
  FROM totais t
  JOIN norda_ven.pedido p ON p.sequencial_pedido = t.sequencial_pedido
  LEFT JOIN norda_fin.representante rep ON rep.codigo_representante = p.codigo_representante
 ORDER BY coalesce(p.codigo_cliente_remessa, p.codigo_cliente), p.numero_pedido, p.sequencial_pedido
