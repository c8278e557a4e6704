-- Active products of the items of the company's orders listed under key 1 of the scratch list:
-- one row per order, product and distinct item quantities, ordered by order and description.
-- Quantities and weights are texts with two decimals and a decimal point, whatever the server's
-- locale.
SELECT x.codigo_produto,
       x.sequencial_linha,
       x.descricao,
       x.quantidade_caixa,
       x.peso_bruto,
       x.peso_liquido,
       x.situacao
  FROM (SELECT DISTINCT
               i.sequencial_pedido,
               pr.sequencial_produto,
               i.quantidade,
               i.quantidade_expedido,
               i.quantidade_peso,
               pr.codigo_produto::text AS codigo_produto,
               pr.sequencial_linha::text AS sequencial_linha,
               substr(pr.descricao, 1, 30) AS descricao,
               to_char(pr.quantidade_caixa, 'FM9999999999999.00') AS quantidade_caixa,
               to_char(pr.peso_bruto, 'FM9999999999999.00') AS peso_bruto,
               to_char(pr.peso_liquido, 'FM9999999999999.00') AS peso_liquido,
               CASE WHEN pr.situacao = 0 THEN 'A' ELSE 'I' END AS situacao
          FROM norda_ven.pedido p
          JOIN norda_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
          JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
         WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
           AND p.sequencial_pedido IN (SELECT ci.numero::integer FROM norda.clausula_in ci WHERE ci.chave = 1)
           AND pr.situacao = 0
       ) x
 ORDER BY x.sequencial_pedido, x.descricao, x.sequencial_produto
