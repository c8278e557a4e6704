-- The carrier of each vehicle: the carrier registered under the tax number of the vehicle's owner
-- (the lowest when several are). VEICULOS is a JSON array of vehicle codes; vehicles without one
-- are left out.
SELECT eq.codigo_equipamento, min(t.sequencial_transportadora) AS sequencial_transportadora
  FROM json_array_elements_text(CAST(:VEICULOS AS json)) AS v(codigo)
  JOIN norda_fro.equipamento eq ON eq.codigo_equipamento = v.codigo::integer
  JOIN norda_fro.proprietario p ON p.codigo_proprietario = eq.codigo_proprietario
  JOIN norda_ven.entidade e ON e.cpf_cnpj = p.cnpj_cpf
  JOIN norda_ven.transportadora t ON t.id_entidade = e.id_entidade
 GROUP BY eq.codigo_equipamento
