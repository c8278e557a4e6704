-- Places the orders of a return on their loads: an order link each, in return order, and the order's
-- load columns. PEDIDOS is a JSON array of {"ordem", "sequencial_pedido", "sequencial_romaneio",
-- "placa", "ordem_carregamento", "codigo_rota_visilog"}; DEFINE_ORDEM says whether the order's
-- ORDEM_CARREGAMENTO takes the link's.
WITH r AS (
    SELECT *
      FROM json_to_recordset(CAST(:PEDIDOS AS json))
           AS r(ordem integer, sequencial_pedido integer, sequencial_romaneio integer, placa varchar,
                ordem_carregamento numeric, codigo_rota_visilog integer)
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
                                        ELSE p.ordem_carregamento END
  FROM r
 WHERE p.sequencial_pedido = r.sequencial_pedido
