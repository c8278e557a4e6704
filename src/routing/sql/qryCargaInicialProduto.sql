-- Active products whose material's family is listed under key 3 and whose group under key 4 of
-- the scratch list (so a family and a group marked on different rows combine), ordered by
-- description. Quantities and weights are texts with two decimals and a decimal point, as in the
-- export's product rows.
SELECT pr.codigo_produto::text AS codigo_produto,
       pr.sequencial_linha::text AS sequencial_linha,
       substr(pr.descricao, 1, 30) AS descricao,
       to_char(pr.quantidade_caixa, 'FM9999999999999.00') AS quantidade_caixa,
       to_char(pr.peso_bruto, 'FM9999999999999.00') AS peso_bruto,
       to_char(pr.peso_liquido, 'FM9999999999999.00') AS peso_liquido,
       'A' AS situacao
  FROM norda_ven.produto pr
  JOIN norda_mat.material m ON m.codigo_material = pr.codigo_material
 WHERE pr.situacao = 0
   AND m.codigo_familia IN (SELECT ci.numero::integer FROM norda.clausula_in ci WHERE ci.chave = 3)
   AND m.codigo_grupo IN (SELECT ci.numero::integer FROM norda.clausula_in ci WHERE ci.chave = 4)
 ORDER BY 3, pr.codigo_produto
