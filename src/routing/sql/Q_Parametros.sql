-- The sales parameters of one company.
SELECT *
  FROM norda_ven.parametros
 WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
