-- The vehicle's fleet type, as registered at Ravex: capacity in m3 travels as peso and in kg as
-- cubagem; the tare is the largest among the vehicles of the type.
select pr.cnpj_cpf, pr.descricao nome, t.capacidade_m3 peso, t.capacidade_kg cubagem,
       (select max(o.tara_kg) from norda_fro.equipamento o where o.codigo_tipo = t.codigo_tipo) tara,
       t.codigo_tipo, t.id_integracao_ravex
  from norda_fro.equipamento e
  join norda_fro.tipo_frota t on t.codigo_tipo = e.codigo_tipo
  left join norda_fro.proprietario pr on pr.codigo_proprietario = e.codigo_proprietario
 where e.codigo_equipamento = :codigo_equipamento
