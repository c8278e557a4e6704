select r.id_viagem_monitoramento
  from norda_ven.romaneio r
 where r.sequencial_romaneio = :sequencial_romaneio
   and :codigo_empresa in (0, r.codigo_empresa)
