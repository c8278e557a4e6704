-- Loads (romaneios), the route returns that create them, and the load routines:
-- undo an imported return and renumber the orders of a load.

-- Flags are 0/1. expedido 1: the load has left (shipped); em_expedicao 1: it is
-- being loaded. A load in either state can no longer be undone.
CREATE TABLE norda_ven.romaneio (
    sequencial_romaneio        integer       PRIMARY KEY,
    codigo_empresa             integer       NOT NULL REFERENCES norda_fis.empresa,
    data                       timestamp,
    data_saida                 timestamp,
    hora_saida                 varchar(5),
    exportacao                 integer       NOT NULL DEFAULT 0,
    tipo_transporte            varchar(2),
    expedido                   integer       NOT NULL DEFAULT 0 CHECK (expedido IN (0, 1)),
    em_expedicao               integer       NOT NULL DEFAULT 0 CHECK (em_expedicao IN (0, 1)),
    liberado                   integer       NOT NULL DEFAULT 0,
    valor_frete                numeric(15,2),
    local_expedicao            varchar(1),
    possui_romaneio_transbordo integer       NOT NULL DEFAULT 0,
    codigo_modalidade_frete    varchar(2),
    frete                      varchar(1),
    km_inicial                 numeric(15,2),
    km_final                   numeric(15,2),
    vale                       integer       NOT NULL DEFAULT 0,
    sobra                      integer       NOT NULL DEFAULT 0,
    impresso_faturamento       integer       NOT NULL DEFAULT 0,
    impresso_estoque           integer       NOT NULL DEFAULT 0,
    nao_possui_bo              integer       NOT NULL DEFAULT 0,
    nao_possui_cheque          integer       NOT NULL DEFAULT 0,
    pagar_descarga             integer       NOT NULL DEFAULT 0,
    pagar_entrega              integer       NOT NULL DEFAULT 0,
    despesa_adicional_frete    integer       NOT NULL DEFAULT 0,
    expedicao_palm             integer       NOT NULL DEFAULT 0,
    usuario_visto              varchar(60),
    codigo_veiculo             integer,
    placa_veiculo              varchar(8),
    valor_pedagio              numeric(15,2),
    sequencial_transportadora  integer,
    polyline_roteirizador      text,
    id_retorno_roteirizador    integer,
    id_integracao_ravex        integer,
    status_monitoramento       integer
);
CREATE INDEX ix_romaneio_empresa_data ON norda_ven.romaneio (codigo_empresa, data);

-- What an order carries once it joins a load.
ALTER TABLE norda_ven.pedido
    ADD COLUMN usuario_inclusao_romaneio varchar(60),
    ADD COLUMN data_inclusao_romaneio    timestamp,
    ADD COLUMN ordem_carregamento        integer,
    ADD COLUMN rota_monitoramento_id     varchar(25),
    ADD COLUMN rota_monitoramento_codigo varchar(9),
    ADD COLUMN rota_monitoramento_poi    varchar(15),
    ADD CONSTRAINT fk_pedido_romaneio FOREIGN KEY (sequencial_romaneio) REFERENCES norda_ven.romaneio;

-- Route return header. situacao: 'P' pending, 'F' finished. inconsistencias:
-- why the last undo was refused.
CREATE TABLE norda_ven.retorno_roteirizador (
    id_retorno_roteirizador integer      PRIMARY KEY DEFAULT nextval('norda_ven.sq_retorno_roteirizador'),
    codigo_empresa          integer      NOT NULL REFERENCES norda_fis.empresa,
    data_importacao         timestamp    NOT NULL,
    nome_arquivo            varchar(255),
    arquivo                 bytea,
    situacao                varchar(1)   NOT NULL DEFAULT 'F' CHECK (situacao IN ('P', 'F')),
    inconsistencias         text
);
CREATE INDEX ix_retorno_roteirizador_empresa_data ON norda_ven.retorno_roteirizador (codigo_empresa, data_importacao);

-- An order a return placed on a load, with its position in the route.
CREATE TABLE norda_ven.retorno_roteirizador_pedido (
    id_retorno_roteirizador_pedido integer     PRIMARY KEY DEFAULT nextval('norda_ven.sq_retorno_roteirizador_pedido'),
    id_retorno_roteirizador        integer     NOT NULL REFERENCES norda_ven.retorno_roteirizador,
    codigo_empresa                 integer     NOT NULL,
    placa                          varchar(10),
    ordem_carregamento             integer,
    sequencial_pedido              integer     NOT NULL REFERENCES norda_ven.pedido,
    codigo_rota_visilog            integer
);
CREATE INDEX ix_retorno_roteirizador_pedido_retorno ON norda_ven.retorno_roteirizador_pedido (id_retorno_roteirizador);
CREATE INDEX ix_retorno_roteirizador_pedido_pedido  ON norda_ven.retorno_roteirizador_pedido (sequencial_pedido);

-- A problem found while importing a return. The load may never have been
-- stored, and sequencial_pedido is 0 for a problem of the route as a whole, so
-- neither refers to its table.
CREATE TABLE norda_ven.retorno_roteirizador_inconsis (
    id_inconsistencia        integer      PRIMARY KEY DEFAULT nextval('norda_ven.sq_retorno_roteirizador_incon'),
    sequencial_romaneio      integer,
    sequencial_pedido        integer      NOT NULL DEFAULT 0,
    descricao_inconsistencia text,
    codigo_empresa           integer,
    data_importacao          timestamp,
    placa                    varchar(10)
);
CREATE INDEX ix_retorno_roteirizador_inconsis_pedido ON norda_ven.retorno_roteirizador_inconsis (sequencial_pedido);

-- Undoes an imported route return: the loads holding its orders lose those
-- orders and are deleted, then its order links and its header are deleted.
-- Refuses, leaving everything in place and writing the reasons into the
-- header's INCONSISTENCIAS, when a load is shipped or being loaded, or holds
-- orders that the return did not place. An unknown return number does nothing.
CREATE FUNCTION norda_ven.pkg_romaneio_desfazer_roteirizados(p_id_retorno_roteirizador numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_romaneios integer[];
    v_motivos   text;
BEGIN
    PERFORM 1
       FROM norda_ven.retorno_roteirizador r
      WHERE r.id_retorno_roteirizador = p_id_retorno_roteirizador
        FOR UPDATE;
    IF NOT FOUND THEN
        RETURN;
    END IF;

    -- The loads the return's orders are on, and any load stamped with the return.
    v_romaneios := ARRAY(
        SELECT p.sequencial_romaneio
          FROM norda_ven.retorno_roteirizador_pedido rp
          JOIN norda_ven.pedido p ON p.sequencial_pedido = rp.sequencial_pedido
         WHERE rp.id_retorno_roteirizador = p_id_retorno_roteirizador
           AND p.sequencial_romaneio IS NOT NULL
        UNION
        SELECT ro.sequencial_romaneio
          FROM norda_ven.romaneio ro
         WHERE ro.id_retorno_roteirizador = p_id_retorno_roteirizador
         ORDER BY 1);

    PERFORM 1
       FROM norda_ven.romaneio ro
      WHERE ro.sequencial_romaneio = ANY (v_romaneios)
        FOR UPDATE;

    SELECT string_agg(m.motivo, E'\r\n' ORDER BY m.sequencial_romaneio, m.ordem, m.sequencial_pedido)
      INTO v_motivos
      FROM (
            SELECT ro.sequencial_romaneio, 1 AS ordem, 0 AS sequencial_pedido,
                   'Romaneio ' || ro.sequencial_romaneio || ' já foi expedido.' AS motivo
              FROM norda_ven.romaneio ro
             WHERE ro.sequencial_romaneio = ANY (v_romaneios)
               AND ro.expedido = 1
            UNION ALL
            SELECT ro.sequencial_romaneio, 2, 0,
                   'Romaneio ' || ro.sequencial_romaneio || ' está em expedição.'
              FROM norda_ven.romaneio ro
             WHERE ro.sequencial_romaneio = ANY (v_romaneios)
               AND ro.em_expedicao = 1 AND ro.expedido = 0
            UNION ALL
            SELECT p.sequencial_romaneio, 3, p.sequencial_pedido,
                   'Romaneio ' || p.sequencial_romaneio || ' possui o pedido ' || p.sequencial_pedido
                   || ', que não pertence a esta rota.'
              FROM norda_ven.pedido p
             WHERE p.sequencial_romaneio = ANY (v_romaneios)
               AND NOT EXISTS (SELECT 1
                                 FROM norda_ven.retorno_roteirizador_pedido rp
                                WHERE rp.id_retorno_roteirizador = p_id_retorno_roteirizador
                                  AND rp.sequencial_pedido = p.sequencial_pedido)
           ) m;

    IF v_motivos IS NOT NULL THEN
        UPDATE norda_ven.retorno_roteirizador
           SET inconsistencias = 'A rota não pode ser desfeita.' || E'\r\n' || v_motivos
         WHERE id_retorno_roteirizador = p_id_retorno_roteirizador;
        RETURN;
    END IF;

    UPDATE norda_ven.pedido p
       SET sequencial_romaneio       = NULL,
           usuario_inclusao_romaneio = NULL,
           data_inclusao_romaneio    = NULL,
           ordem_carregamento        = NULL,
           rota_monitoramento_id     = NULL,
           rota_monitoramento_codigo = NULL,
           rota_monitoramento_poi    = NULL
     WHERE p.sequencial_romaneio = ANY (v_romaneios);

    DELETE FROM norda_ven.romaneio
     WHERE sequencial_romaneio = ANY (v_romaneios);

    DELETE FROM norda_ven.retorno_roteirizador_pedido
     WHERE id_retorno_roteirizador = p_id_retorno_roteirizador;

    DELETE FROM norda_ven.retorno_roteirizador
     WHERE id_retorno_roteirizador = p_id_retorno_roteirizador;
END;
$$;

-- Renumbers the loading sequence (ordem_carregamento) of the load's orders
-- 1..n, keeping their order: the position the latest route return gave each
-- order, else the order's current position, then the order number.
CREATE FUNCTION norda_ven.pkg_romaneio_ajusta_sequencia_pedidos(p_sequencial_romaneio numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    WITH posicao AS (
        SELECT p.sequencial_pedido,
               coalesce((SELECT rp.ordem_carregamento
                           FROM norda_ven.retorno_roteirizador_pedido rp
                          WHERE rp.sequencial_pedido = p.sequencial_pedido
                          ORDER BY rp.id_retorno_roteirizador_pedido DESC
                          LIMIT 1),
                        p.ordem_carregamento) AS ordem
          FROM norda_ven.pedido p
         WHERE p.sequencial_romaneio = p_sequencial_romaneio
    ), nova AS (
        SELECT sequencial_pedido,
               row_number() OVER (ORDER BY ordem NULLS LAST, sequencial_pedido) AS ordem
          FROM posicao
    )
    UPDATE norda_ven.pedido p
       SET ordem_carregamento = n.ordem
      FROM nova n
     WHERE p.sequencial_pedido = n.sequencial_pedido
       AND p.ordem_carregamento IS DISTINCT FROM n.ordem;
END;
$$;
