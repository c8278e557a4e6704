-- How the company records a route's toll: the trip category of its sales parameters, the expense
-- type's group and approval rule, and its own supplier (the supplier whose entity has the company's
-- tax number; the lowest code when several have).
SELECT (SELECT p.id_categoria_viagem
          FROM norda_ven.parametros p
         WHERE p.codigo_empresa = :CODIGO_EMPRESA) AS id_categoria_viagem,
       td.id_grupo_despesa,
       td.necessita_aprovacao,
       (SELECT f.codigo_fornecedor
          FROM norda_fis.empresa emp
          JOIN norda_ven.entidade et ON et.cpf_cnpj = emp.cgc
          JOIN norda_mat.fornecedor f ON f.id_entidade = et.id_entidade
         WHERE emp.codigo_empresa = :CODIGO_EMPRESA
         ORDER BY f.codigo_fornecedor
         LIMIT 1) AS codigo_fornecedor
  FROM (SELECT 1) um
  LEFT JOIN norda_fro.tipo_despesa td ON td.sequencial_tipo_despesa = :SEQUENCIAL_TIPO_DESPESA
