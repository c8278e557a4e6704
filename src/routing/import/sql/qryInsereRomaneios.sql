-- The loads of a return, one per route, each recorded as a load of the return
-- (ID_RETORNO_ROTEIRIZADOR) so that its undo finds it even when no order leads to it. ROMANEIOS is
-- a JSON array of {"sequencial_romaneio", "codigo_veiculo", "km_final", "valor_pedagio",
-- "placa_veiculo", "polyline_roteirizador", "sequencial_transportadora", "id_integracao_ravex",
-- "id_retorno_roteirizador"}.
WITH romaneios AS (
    INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, exportacao, tipo_transporte, expedido, liberado,
                                    valor_frete, local_expedicao, possui_romaneio_transbordo, codigo_modalidade_frete,
                                    frete, data, data_saida, km_final, km_inicial, vale, sobra, em_expedicao,
                                    impresso_faturamento, impresso_estoque, nao_possui_bo, nao_possui_cheque,
                                    pagar_descarga, pagar_entrega, despesa_adicional_frete, expedicao_palm,
                                    usuario_visto, codigo_veiculo, valor_pedagio, placa_veiculo,
                                    polyline_roteirizador, sequencial_transportadora, id_integracao_ravex,
                                    id_retorno_roteirizador)
    SELECT r.sequencial_romaneio, :CODIGO_EMPRESA, 0, CAST(:TIPO_TRANSPORTE AS varchar), 0, 1,
           0, 'L', 0, CAST(:CODIGO_MODALIDADE_FRETE AS varchar),
           CAST(:FRETE AS varchar), localtimestamp(0), localtimestamp(0), r.km_final, 0, 0, 0, 0,
           0, 0, 0, 0,
           0, 0, 0, 0,
           CAST(:USUARIO_VISTO AS varchar), r.codigo_veiculo, r.valor_pedagio, r.placa_veiculo,
           nullif(r.polyline_roteirizador, ''), r.sequencial_transportadora, r.id_integracao_ravex,
           r.id_retorno_roteirizador
      FROM json_to_recordset(CAST(:ROMANEIOS AS json))
           AS r(sequencial_romaneio integer, codigo_veiculo integer, km_final numeric, valor_pedagio numeric,
                placa_veiculo varchar, polyline_roteirizador text, sequencial_transportadora integer,
                id_integracao_ravex integer, id_retorno_roteirizador integer)
    RETURNING sequencial_romaneio
)
INSERT INTO norda_ven.retorno_roteirizador_romaneio (id_retorno_roteirizador, sequencial_romaneio)
SELECT CAST(:ID_RETORNO_ROTEIRIZADOR AS integer), romaneios.sequencial_romaneio
  FROM romaneios
