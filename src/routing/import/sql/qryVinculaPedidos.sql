-- Places the orders of a return on their loads: an order link each, in return order, and the order's
-- load columns. PEDIDOS is a JSON array of {"ordem", "sequencial_pedido", "sequencial_romaneio",
-- "placa", "ordem_carregamento", "codigo_rota_visilog", "monitoramento", "rota_monitoramento_id",
-- "rota_monitoramento_codigo", "rota_monitoramento_poi"}; DEFINE_ORDEM says whether the order's
-- ORDEM_CARREGAMENTO takes the link's, "monitoramento" whether the order's monitoring route is set
-- (blank texts as null).
WITH r AS (
    SELECT *
      FROM json_to_recordset(CAST(:PEDIDOS AS json))
           AS r(ordem integer, sequencial_pedido integer, sequencial_romaneio integer, placa varchar,
                ordem_carregamento numeric, codigo_rota_visilog integer, monitoramento boolean,
                rota_monitoramento_id varchar, rota_monitoramento_codigo varchar, rota_monitoramento_poi varchar)
), vinculo AS (
    INSERT INTO norda_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador,
                                                       codigo_empresa, placa, ordem_carregamento,
                                                       sequencial_pedido, codigo_rota_visilog)
    SELECT nextval('norda_ven.sq_retorno_roteirizador_pedido'), :ID_RETORNO_ROTEIRIZADOR, :CODIGO_EMPRESA,
           r.placa, r.ordem_carregamento, r.sequencial_pedido, r.codigo_rota_visilog
      FROM r
     ORDER BY r.ordem
)
UPDATE norda_ven.pedido p
   SET sequencial_romaneio       = r.sequencial_romaneio,
       usuario_inclusao_romaneio = CAST(:USUARIO AS varchar),
       data_inclusao_romaneio    = :DATA_INCLUSAO,
       ordem_carregamento        = CASE WHEN CAST(:DEFINE_ORDEM AS boolean) THEN r.ordem_carregamento
                                        ELSE p.ordem_carregamento END,
       rota_monitoramento_id     = CASE WHEN r.monitoramento THEN nullif(r.rota_monitoramento_id, '')
                                        ELSE p.rota_monitoramento_id END,
       rota_monitoramento_codigo = CASE WHEN r.monitoramento THEN nullif(r.rota_monitoramento_codigo, '')
                                        ELSE p.rota_monitoramento_codigo END,
       rota_monitoramento_poi    = CASE WHEN r.monitoramento THEN nullif(r.rota_monitoramento_poi, '')
                                        ELSE p.rota_monitoramento_poi END
  FROM r
 WHERE p.sequencial_pedido = r.sequencial_pedido
