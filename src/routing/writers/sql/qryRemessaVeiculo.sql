-- Active vehicles listed under key 2 of the scratch list, ordered by plate. Capacities are written
-- in hundredths without a separator (two implied decimals).
SELECT replace(e.numero_placa, ' ', '') AS numero_placa,
       e.codigo_equipamento::text AS codigo,
       CASE WHEN e.ativo_inativo = 'A' THEN '000' ELSE '001' END AS situacao,
       replace(to_char(e.capacidade_carga, 'FM9999999999999.00'), '.', '') AS capacidade_carga,
       replace(to_char(e.capacidade_m3, 'FM9999999999999.00'), '.', '') AS capacidade_m3
  FROM norda_fro.equipamento e
 WHERE e.codigo_equipamento IN (SELECT ci.numero::integer FROM norda.clausula_in ci WHERE ci.chave = 2)
   AND e.ativo_inativo = 'A'
 ORDER BY e.numero_placa, e.codigo_equipamento
