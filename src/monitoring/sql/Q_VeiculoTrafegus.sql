select e.numero_placa placa, e.uf_placa
  from norda_ven.romaneio r
  join norda_fro.equipamento e on e.codigo_equipamento = r.codigo_veiculo
 where r.codigo_empresa = :codigo_empresa
   and r.sequencial_romaneio = :sequencial_romaneio
