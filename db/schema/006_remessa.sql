-- What the planner files (REMESSA_CLIENTE, REMESSA_PRODUTO, REMESSA_PEDIDO and the Roadnet files)
-- read beyond the order lists: client registration types and status, the representative's legal
-- name, the order number, the product line and classification, and the item quantity rules the
-- order and item rows share.

-- Registration type of a client; its code is the planner's sales channel.
CREATE TABLE IF NOT EXISTS norda_fin.tipo_cadastro (
    id_tipo_cadastro integer     PRIMARY KEY,
    codigo           varchar(10) NOT NULL,
    descricao        varchar(60)
);

-- situacao: 'A' active; any other value inactive.
ALTER TABLE norda_fin.cliente
    ADD COLUMN IF NOT EXISTS situacao         varchar(1) NOT NULL DEFAULT 'A',
    ADD COLUMN IF NOT EXISTS id_tipo_cadastro integer    REFERENCES norda_fin.tipo_cadastro;

ALTER TABLE norda_fin.representante
    ADD COLUMN IF NOT EXISTS razao_social varchar(100);

-- numero_pedido: the order number the sales team uses (sequencial_pedido is the key).
ALTER TABLE norda_ven.pedido
    ADD COLUMN IF NOT EXISTS numero_pedido integer;

-- sequencial_linha: product line. tipo_classificacao: 'CCO' marks products whose weight is
-- reported apart in the Roadnet files.
ALTER TABLE norda_ven.produto
    ADD COLUMN IF NOT EXISTS sequencial_linha   integer,
    ADD COLUMN IF NOT EXISTS tipo_classificacao varchar(3);

-- ---------------------------------------------------------------------------
-- Quantities of one order item, as the planner files count them. The unit
-- weight is the item's average stock weight, else the product's net weight.
-- ---------------------------------------------------------------------------

-- Volumes. p_expedido says whether the item counts as shipped: then the shipped
-- quantity (the ordered one when it is zero). Otherwise a unit item counts its
-- quantity (1 when unknown) and a weighed item its quantity over the unit
-- weight, at least 1 (also when the unit weight is zero or unknown).
CREATE OR REPLACE FUNCTION norda_ven.item_volumes(p_expedido boolean, i norda_ven.item_pedido,
                                                          pr norda_ven.produto)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
             WHEN p_expedido THEN
                 CASE WHEN coalesce(i.quantidade_expedido, 0) <> 0 THEN i.quantidade_expedido ELSE i.quantidade END
             WHEN pr.tipo_unidade_medida = 'U' THEN coalesce(i.quantidade, 1)
             WHEN coalesce(i.peso_medio_estoque, pr.peso_liquido, 0) <> 0
                  AND i.quantidade / coalesce(i.peso_medio_estoque, pr.peso_liquido) >= 1
                 THEN i.quantidade / coalesce(i.peso_medio_estoque, pr.peso_liquido)
             ELSE 1
           END
$$;

-- Weight: a shipped item with a shipping mode other than 'B' weighs its shipped
-- weight (the ordered quantity when zero); otherwise a unit item weighs its
-- quantity times the unit weight and a weighed item its quantity.
CREATE OR REPLACE FUNCTION norda_ven.item_peso(i norda_ven.item_pedido, pr norda_ven.produto)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
             WHEN i.expedido = 1 AND i.modo_embarque <> 'B' THEN
                 CASE WHEN coalesce(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso ELSE i.quantidade END
             WHEN pr.tipo_unidade_medida = 'U' THEN i.quantidade * coalesce(i.peso_medio_estoque, pr.peso_liquido, 0)
             ELSE coalesce(i.quantidade, 0)
           END
$$;

-- Amount, unrounded: the billed quantity times the unit price. Unit items
-- priced per kilogram bill their weight.
CREATE OR REPLACE FUNCTION norda_ven.item_valor(i norda_ven.item_pedido, pr norda_ven.produto)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
             WHEN i.expedido = 1 AND pr.tipo_unidade_medida = 'U'
                  AND coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG' THEN
                 CASE WHEN coalesce(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso
                      ELSE i.quantidade * pr.peso_liquido END * i.valor_unitario
             WHEN i.expedido = 1 AND pr.tipo_unidade_medida = 'U' THEN
                 CASE WHEN coalesce(i.quantidade_expedido, 0) <> 0 THEN i.quantidade_expedido
                      ELSE i.quantidade END * i.valor_unitario
             WHEN i.expedido = 1 THEN
                 CASE WHEN coalesce(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso
                      ELSE i.quantidade END * i.valor_unitario
             WHEN pr.tipo_unidade_medida = 'U'
                  AND coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG' THEN
                 i.quantidade * pr.peso_liquido * i.valor_unitario
             WHEN pr.tipo_unidade_medida = 'U' THEN i.quantidade * i.valor_unitario
             ELSE coalesce(i.quantidade, 0) * i.valor_unitario
           END
$$;
