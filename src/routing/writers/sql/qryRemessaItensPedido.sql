-- Items of all the company's orders listed under key 1 of the scratch list, read at once: one row
-- per item line (two lines with the same product and quantities are two rows), ordered by order and
-- product code, with a running SEQ within the order. Volumes count an item as shipped only when
-- its shipping mode is set and other than "B", and are rounded to whole units. Numbers are texts with a decimal point
-- whatever the server's locale, but for the weight of "CCO" products, a number.
SELECT x.sequencial_pedido,
       x.codigo_produto,
       x.quantidade_caixa,
       x.peso_bruto,
       x.valor_total,
       x.volume,
       x.peso_cco,
       row_number() OVER (PARTITION BY x.sequencial_pedido ORDER BY x.ordem_produto, x.quantidade_caixa,
                                                                    x.peso_bruto, x.valor_total,
                                                                    x.sequencial_item_pedido) AS seq
  FROM (SELECT i.sequencial_pedido,
               i.sequencial_item_pedido,
               pr.codigo_produto AS ordem_produto,
               pr.codigo_produto::text AS codigo_produto,
               to_char(round(norda_ven.item_volumes(i.expedido = 1 AND i.modo_embarque <> 'B', i, pr)),
                       'FM9999999999999.00') AS quantidade_caixa,
               to_char(norda_ven.item_peso(i, pr), 'FM9999999999999.000') AS peso_bruto,
               to_char(round(coalesce(norda_ven.item_valor(i, pr), 0), 2), 'FM9999999999999.00') AS valor_total,
               '0' AS volume,
               CASE WHEN pr.tipo_classificacao = 'CCO' THEN norda_ven.item_peso(i, pr) ELSE 0 END AS peso_cco
          FROM norda_ven.pedido p
          JOIN norda_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
          LEFT JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
         WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
           AND p.sequencial_pedido IN (SELECT ci.numero::integer FROM norda.clausula_in ci WHERE ci.chave = 1)
       ) x
 ORDER BY x.sequencial_pedido, seq
