-- The returns imported for the company whose import date lies in the period, both ends included.
SELECT r.codigo_empresa, r.id_retorno_roteirizador, r.data_importacao,
       CASE r.situacao WHEN 'P' THEN 'Pendente' WHEN 'F' THEN 'Finalizado' END AS situacaodesc,
       r.situacao, r.arquivo, r.nome_arquivo, r.inconsistencias
  FROM norda_ven.retorno_roteirizador r
 WHERE r.data_importacao::date BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
   AND r.codigo_empresa = :CODIGO_EMPRESA
 ORDER BY r.id_retorno_roteirizador
