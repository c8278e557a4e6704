-- Trip-monitoring integration: the integration console (one row per outside API, one per named
-- resource of an API) and its log, the sales parameters that choose the API, and the Ravex ids and
-- fleet types the Ravex registrations read and write back.

-- An outside API: base URL, credentials and the last bearer token obtained.
CREATE TABLE norda_mat.integracao_api (
    id_integracao_api integer      PRIMARY KEY,
    nome              varchar(100) NOT NULL,
    url               varchar(500) NOT NULL,
    usuario           varchar(100),
    senha             varchar(200),
    dominio           varchar(100),
    token             text
);

-- A named resource of an API: its path (appended to the API's url; may hold placeholders such as
-- ":id_pedido") and the time of the last log row that moved it. For "Authenticate" that time dates
-- the stored token; for a fetch it is where the next fetch starts.
CREATE SEQUENCE norda_mat.sq_integracao_recurso;
CREATE TABLE norda_mat.integracao_recurso (
    id_integracao_recurso integer      PRIMARY KEY DEFAULT nextval('norda_mat.sq_integracao_recurso'),
    id_integracao_api     integer      NOT NULL REFERENCES norda_mat.integracao_api,
    nome_recurso          varchar(100) NOT NULL,
    stored_procedure      varchar(500),
    ponteiro_integracao   timestamp(0),
    frequencia            integer
);
CREATE UNIQUE INDEX ux_integracao_recurso_nome
    ON norda_mat.integracao_recurso (id_integracao_api, upper(nome_recurso));

-- One row per logged request. resolve_integracao 1: the outcome was not a success.
CREATE SEQUENCE norda_mat.sq_integracao_log;
CREATE TABLE norda_mat.integracao_log (
    id_integracao_log     integer      PRIMARY KEY,
    id_integracao_recurso integer      NOT NULL REFERENCES norda_mat.integracao_recurso,
    timestamp_log         varchar(19)  NOT NULL,
    identificador         varchar(500),
    chave                 varchar(100),
    situacao              varchar(60)  NOT NULL,
    json_envio            text,
    json_retorno          text,
    mensagem_retorno      text,
    resolve_integracao    integer      NOT NULL CHECK (resolve_integracao IN (0, 1))
);
CREATE INDEX ix_integracao_log_recurso ON norda_mat.integracao_log (id_integracao_recurso);

-- Which API each service letter of layout_integracao uses, and the Ravex unit and shipper.
ALTER TABLE norda_ven.parametros
    ADD COLUMN IF NOT EXISTS id_api_carga_pathfind integer,
    ADD COLUMN IF NOT EXISTS id_api_carga_trafegus integer,
    ADD COLUMN IF NOT EXISTS codigo_pgr_padrao     integer,
    ADD COLUMN IF NOT EXISTS id_api_ravex          integer,
    ADD COLUMN IF NOT EXISTS id_embarcador_ravex   integer;

-- Fleet types: capacities and the type's Ravex id.
CREATE TABLE IF NOT EXISTS norda_fro.tipo_frota (
    codigo_tipo         integer      PRIMARY KEY,
    descricao           varchar(60)  NOT NULL,
    capacidade_m3       numeric(15,2),
    capacidade_kg       numeric(15,2),
    id_integracao_ravex integer
);
ALTER TABLE norda_fro.equipamento
    ADD COLUMN IF NOT EXISTS codigo_tipo integer REFERENCES norda_fro.tipo_frota;

-- Unit of measure a product is registered with at the state's agricultural agency.
ALTER TABLE norda_ven.produto
    ADD COLUMN IF NOT EXISTS unidade_medida_indea varchar(6);

-- A load created from a Ravex route carries the route's id; at most one load per route and company.
CREATE UNIQUE INDEX IF NOT EXISTS ux_romaneio_ravex
    ON norda_ven.romaneio (codigo_empresa, id_integracao_ravex) WHERE id_integracao_ravex IS NOT NULL;
