-- Stores inconsistency records. INCONSISTENCIAS is a JSON array of the seven columns.
INSERT INTO norda_ven.retorno_roteirizador_inconsis (id_inconsistencia, sequencial_romaneio, sequencial_pedido,
                                                     descricao_inconsistencia, codigo_empresa, data_importacao, placa)
SELECT i.id_inconsistencia, i.sequencial_romaneio, i.sequencial_pedido, i.descricao_inconsistencia,
       i.codigo_empresa, i.data_importacao, i.placa
  FROM json_to_recordset(CAST(:INCONSISTENCIAS AS json))
       AS i(id_inconsistencia integer, sequencial_romaneio integer, sequencial_pedido integer,
            descricao_inconsistencia text, codigo_empresa integer, data_importacao timestamp, placa varchar)
