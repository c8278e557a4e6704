-- The tolls of the loads as fleet expenses: each load's expense header, updated when the load has
-- one, and its item of the expense type, updated when the header has one. DESPESAS is a JSON array
-- of {"sequencial_romaneio", "codigo_equipamento", "quantidade_entrega", "km_final",
-- "valor_despesa"}; the owner is the vehicle's.
WITH d AS (
    SELECT *
      FROM json_to_recordset(CAST(:DESPESAS AS json))
           AS d(sequencial_romaneio integer, codigo_equipamento integer, quantidade_entrega integer,
                km_final numeric, valor_despesa numeric)
), cabecalho AS (
    INSERT INTO norda_fro.lancamento_despesa (sequencial_controle, codigo_equipamento, codigo_proprietario,
                                              data_viagem, data_final_viagem, quantidade_entrega, km_inicial,
                                              km_final, sequencial_romaneio, id_categoria_viagem)
    SELECT nextval('norda_fro.sq_lancamento_despesa'), d.codigo_equipamento,
           (SELECT e.codigo_proprietario FROM norda_fro.equipamento e
             WHERE e.codigo_equipamento = d.codigo_equipamento),
           CAST(:DATA AS date), CAST(:DATA AS date), d.quantidade_entrega, 0, d.km_final, d.sequencial_romaneio,
           CAST(:ID_CATEGORIA_VIAGEM AS integer)
      FROM d
    ON CONFLICT (sequencial_romaneio) DO UPDATE
       SET codigo_equipamento = excluded.codigo_equipamento,
           km_inicial         = excluded.km_inicial,
           km_final           = excluded.km_final,
           data_final_viagem  = excluded.data_final_viagem,
           quantidade_entrega = excluded.quantidade_entrega
    RETURNING sequencial_controle, sequencial_romaneio
)
INSERT INTO norda_fro.item_lancamento_despesa (sequencial_item_lancamento, sequencial_controle,
                                               sequencial_tipo_despesa, data_ocorrencia, valor_despesa,
                                               id_grupo_despesa, origem, codigo_fornecedor, situacao_aprovacao,
                                               data_criacao, usuario_criacao)
SELECT nextval('norda_fro.sq_item_lancamento_despesa'), c.sequencial_controle, :SEQUENCIAL_TIPO_DESPESA,
       CAST(:DATA AS date), d.valor_despesa, CAST(:ID_GRUPO_DESPESA AS integer), 'A',
       CAST(:CODIGO_FORNECEDOR AS integer), CAST(:SITUACAO_APROVACAO AS varchar), localtimestamp(0), current_user
  FROM cabecalho c
  JOIN d ON d.sequencial_romaneio = c.sequencial_romaneio
ON CONFLICT (sequencial_controle, sequencial_tipo_despesa) DO UPDATE
   SET data_ocorrencia    = excluded.data_ocorrencia,
       valor_despesa      = excluded.valor_despesa,
       id_grupo_despesa   = excluded.id_grupo_despesa,
       origem             = excluded.origem,
       codigo_fornecedor  = excluded.codigo_fornecedor,
       situacao_aprovacao = excluded.situacao_aprovacao,
       data_criacao       = excluded.data_criacao,
       usuario_criacao    = excluded.usuario_criacao
