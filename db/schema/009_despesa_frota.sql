-- Fleet expenses: the toll of a route imported from Pathfind is recorded as an expense of its load.
-- One expense header per load (lancamento_despesa), one item per expense type
-- (item_lancamento_despesa). An expense goes with its load: undoing a return deletes its loads and
-- with them their tolls.

-- Trip categories; the sales parameters name the one route tolls are recorded under.
CREATE TABLE IF NOT EXISTS norda_fro.categoria_viagem (
    id_categoria_viagem integer     PRIMARY KEY,
    descricao           varchar(60) NOT NULL
);
ALTER TABLE norda_ven.parametros
    ADD COLUMN IF NOT EXISTS id_categoria_viagem integer REFERENCES norda_fro.categoria_viagem;

CREATE TABLE IF NOT EXISTS norda_fro.grupo_despesa (
    id_grupo_despesa integer     PRIMARY KEY,
    descricao        varchar(60) NOT NULL
);

-- necessita_aprovacao 1: an item of this type waits for approval ('P'), otherwise it is approved ('A').
CREATE TABLE IF NOT EXISTS norda_fro.tipo_despesa (
    sequencial_tipo_despesa integer     PRIMARY KEY,
    descricao               varchar(60) NOT NULL,
    id_grupo_despesa        integer     REFERENCES norda_fro.grupo_despesa,
    necessita_aprovacao     integer     NOT NULL DEFAULT 0 CHECK (necessita_aprovacao IN (0, 1))
);

-- Suppliers; the company's own supplier is the one whose entity has the company's tax number.
CREATE TABLE IF NOT EXISTS norda_mat.fornecedor (
    codigo_fornecedor integer      PRIMARY KEY,
    razao_social      varchar(100),
    id_entidade       integer      REFERENCES norda_ven.entidade
);
CREATE INDEX IF NOT EXISTS ix_fornecedor_entidade ON norda_mat.fornecedor (id_entidade);
CREATE INDEX IF NOT EXISTS ix_entidade_cpf_cnpj ON norda_ven.entidade (cpf_cnpj);

CREATE SEQUENCE IF NOT EXISTS norda_fro.sq_lancamento_despesa;
CREATE TABLE IF NOT EXISTS norda_fro.lancamento_despesa (
    sequencial_controle  integer       PRIMARY KEY,
    codigo_equipamento   integer       REFERENCES norda_fro.equipamento,
    codigo_proprietario  integer       REFERENCES norda_fro.proprietario,
    data_viagem          date,
    data_final_viagem    date,
    quantidade_entrega   integer,
    km_inicial           numeric(15,2),
    km_final             numeric(15,2),
    sequencial_romaneio  integer       UNIQUE REFERENCES norda_ven.romaneio ON DELETE CASCADE,
    id_categoria_viagem  integer       REFERENCES norda_fro.categoria_viagem
);

-- origem 'A': recorded by an automatic process. situacao_aprovacao 'P' pending, 'A' approved.
CREATE SEQUENCE IF NOT EXISTS norda_fro.sq_item_lancamento_despesa;
CREATE TABLE IF NOT EXISTS norda_fro.item_lancamento_despesa (
    sequencial_item_lancamento integer       PRIMARY KEY,
    sequencial_controle        integer       NOT NULL REFERENCES norda_fro.lancamento_despesa ON DELETE CASCADE,
    sequencial_tipo_despesa    integer       NOT NULL REFERENCES norda_fro.tipo_despesa,
    data_ocorrencia            date,
    valor_despesa              numeric(15,2),
    id_grupo_despesa           integer       REFERENCES norda_fro.grupo_despesa,
    origem                     varchar(1),
    codigo_fornecedor          integer       REFERENCES norda_mat.fornecedor,
    situacao_aprovacao         varchar(1)    CHECK (situacao_aprovacao IN ('P', 'A')),
    data_criacao               timestamp,
    usuario_criacao            varchar(60),
    UNIQUE (sequencial_controle, sequencial_tipo_despesa)
);
