-- Active product groups with their family: what a product load is chosen by.
SELECT 0 AS selecionado,
       g.codigo_grupo,
       g.descricao AS grupo,
       f.codigo_familia,
       f.descricao AS familia
  FROM norda_mat.grupo g
  JOIN norda_mat.familia f ON f.codigo_familia = g.codigo_familia
 WHERE g.ativo = 1
 ORDER BY f.codigo_familia, g.codigo_grupo
