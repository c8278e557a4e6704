-- The load with its orders (one row per order), its vehicle and its driver.
select coalesce(r.id_viagem_trafegus, 0) id_viagem_trafegus, coalesce(p.rota_monitoramento_id, '0') rota_monitoramento_id,
       lpad(p.sequencial_pedido::text, 15, '0') sequencial_pedido, coalesce(r.status_monitoramento, 0) status_monitoramento,
       r.sequencial_romaneio, case when p.rota_monitoramento_id is null then 1 else 0 end rota_monitoramento_pendente,
       r.codigo_veiculo, r.codigo_motorista, replace(e.numero_placa, ' ', '') placa_veiculo,
       case e.tipo_rodado when '00' then 1 when '03' then 2 when '01' then 3 when '04' then 5 when '05' then 6
                          when '02' then 7 end tipo_rodado,
       en.cpf_cnpj cpf_cnpj_motorista, en.nome, f.id_entidade id_entidade_motorista, f.id_motorista_trafegus,
       r.polyline_roteirizador
  from norda_ven.romaneio r
  join norda_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio
  join norda_fro.equipamento e on e.codigo_equipamento = r.codigo_veiculo
  left join norda_rh.funcionario f on f.codigo_funcionario = r.codigo_motorista
  left join norda_ven.entidade en on en.id_entidade = f.id_entidade
 where r.codigo_empresa = :codigo_empresa
   and r.sequencial_romaneio = :sequencial_romaneio
 order by p.ordem_carregamento desc nulls last, p.sequencial_pedido
