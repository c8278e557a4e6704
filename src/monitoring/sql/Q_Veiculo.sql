-- The vehicle with its owner's and type's Ravex ids.
select pr.id_integracao_ravex transportadorid, t.id_integracao_ravex tipoveiculoid, e.numero_patrimonio frota,
       e.numero_placa placa, t.capacidade_m3 peso, t.capacidade_kg cubagem, e.tara_kg tara,
       case when e.tipo_rodado in ('02', '05') then 2 else 3 end tipo_rodado,
       e.codigo_proprietario, pr.cnpj_cpf, e.codigo_equipamento, e.id_integracao_ravex equipamentoid
  from norda_fro.equipamento e
  left join norda_fro.tipo_frota t on t.codigo_tipo = e.codigo_tipo
  left join norda_fro.proprietario pr on pr.codigo_proprietario = e.codigo_proprietario
 where e.codigo_equipamento = :codigo_equipamento
