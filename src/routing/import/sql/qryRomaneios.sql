-- The loads the orders of a return are on now, one row each, with vehicle, model and owner.
SELECT p.sequencial_romaneio, ro.data_saida, ro.hora_saida, e.numero_placa, m.descricao AS modelo,
       pr.descricao AS proprietario, ro.id_integracao_ravex
  FROM norda_ven.retorno_roteirizador_pedido r
  JOIN norda_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
  JOIN norda_ven.romaneio ro ON ro.sequencial_romaneio = p.sequencial_romaneio
  LEFT JOIN norda_fro.equipamento e ON e.codigo_equipamento = ro.codigo_veiculo
  LEFT JOIN norda_fro.proprietario pr ON pr.codigo_proprietario = e.codigo_proprietario
  LEFT JOIN norda_fro.modelo m ON m.codigo_modelo = e.codigo_modelo
 WHERE r.id_retorno_roteirizador = :ID_RETORNO_ROTEIRIZADOR
 GROUP BY p.sequencial_romaneio, ro.data_saida, ro.hora_saida, e.numero_placa, m.descricao, pr.descricao,
          ro.id_integracao_ravex
 ORDER BY p.sequencial_romaneio
