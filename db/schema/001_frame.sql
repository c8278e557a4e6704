-- Frame of the suite database: schemas, per-connection scratch tables, suite-wide
-- configuration, companies, key sequences and the suite routines the module calls.

CREATE SCHEMA IF NOT EXISTS norda;
CREATE SCHEMA IF NOT EXISTS norda_ven;
CREATE SCHEMA IF NOT EXISTS norda_fin;
CREATE SCHEMA IF NOT EXISTS norda_mat;
CREATE SCHEMA IF NOT EXISTS norda_fis;
CREATE SCHEMA IF NOT EXISTS norda_fro;
CREATE SCHEMA IF NOT EXISTS norda_rh;
CREATE SCHEMA IF NOT EXISTS norda_nfe;

-- ---------------------------------------------------------------------------
-- Per-connection tables.
-- Each lives in a base table tagged with the server process of the connection
-- that wrote the row; a view of the public name shows, accepts and deletes only
-- the rows of the current connection, so concurrent sessions never see each
-- other's rows.
-- ---------------------------------------------------------------------------

-- Connection parameters the host hands over to the module.
CREATE TABLE norda.norda_session_conexao (
    id          bigserial PRIMARY KEY,
    backend_pid integer   NOT NULL DEFAULT pg_backend_pid(),
    name        text      NOT NULL,
    c_value     text,
    n_value     numeric,
    created_at  timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX ix_norda_session_conexao_pid ON norda.norda_session_conexao (backend_pid, n_value);

CREATE VIEW norda.norda_session AS
    SELECT name, c_value, n_value
      FROM norda.norda_session_conexao
     WHERE backend_pid = pg_backend_pid()
    WITH LOCAL CHECK OPTION;

-- Value lists that a statement passes to a later statement of the same connection.
CREATE TABLE norda.clausula_in_conexao (
    id          bigserial PRIMARY KEY,
    backend_pid integer   NOT NULL DEFAULT pg_backend_pid(),
    chave       integer   NOT NULL,
    numero      numeric,
    data        timestamp,
    caracter    text
);
CREATE INDEX ix_clausula_in_conexao_chave ON norda.clausula_in_conexao (backend_pid, chave);

CREATE VIEW norda.clausula_in AS
    SELECT chave, numero, data, caracter
      FROM norda.clausula_in_conexao
     WHERE backend_pid = pg_backend_pid()
    WITH LOCAL CHECK OPTION;

-- ---------------------------------------------------------------------------
-- Suite-wide configuration: exactly one row.
-- ---------------------------------------------------------------------------
CREATE TABLE norda.config_norda (
    id_config                 integer      PRIMARY KEY DEFAULT 1 CHECK (id_config = 1),
    codigo_pais_empresa       integer      NOT NULL DEFAULT 1058,
    nome_pais_empresa         varchar(60)  NOT NULL DEFAULT 'Brasil',
    idioma_padrao             integer      NOT NULL DEFAULT 1,
    casas_decimais_quantidade integer      NOT NULL DEFAULT 3,
    casas_decimais_valor      integer      NOT NULL DEFAULT 2,
    fuso_horario              varchar(40)  NOT NULL DEFAULT 'America/Sao_Paulo'
);
INSERT INTO norda.config_norda (id_config) VALUES (1) ON CONFLICT DO NOTHING;

-- ---------------------------------------------------------------------------
-- Companies and the users allowed to work for them.
-- ---------------------------------------------------------------------------
CREATE TABLE norda_fis.empresa (
    codigo_empresa     integer      PRIMARY KEY,
    razao_social       varchar(100) NOT NULL,
    nome_fantasia      varchar(60),
    cgc                varchar(18),
    inscricao_estadual varchar(20),
    endereco           varchar(100),
    numero             varchar(10),
    bairro             varchar(60),
    cidade             varchar(60),
    uf                 varchar(2),
    cep                varchar(9),
    telefone           varchar(20)
);

-- A user with no row here may work for every company; a user with rows only for
-- the companies listed (see norda.permissao_empresa).
CREATE TABLE norda.usuario_empresa (
    usuario        text    NOT NULL,
    codigo_empresa integer NOT NULL REFERENCES norda_fis.empresa ON DELETE CASCADE,
    PRIMARY KEY (usuario, codigo_empresa)
);

-- ---------------------------------------------------------------------------
-- Entities (people and organisations behind clients, carriers, drivers) and
-- their telephones.
-- ---------------------------------------------------------------------------
CREATE TABLE norda_ven.entidade (
    id_entidade integer      PRIMARY KEY,
    nome        varchar(100) NOT NULL,
    cpf_cnpj    varchar(18)
);

-- tipo: 'C' commercial, 'R' residential, 'M' mobile, 'F' fax.
CREATE TABLE norda_ven.entidade_telefone (
    id_entidade_telefone integer     PRIMARY KEY,
    id_entidade          integer     NOT NULL REFERENCES norda_ven.entidade ON DELETE CASCADE,
    tipo                 varchar(1)  NOT NULL CHECK (tipo IN ('C', 'R', 'M', 'F')),
    telefone             varchar(20) NOT NULL,
    principal            integer     NOT NULL DEFAULT 0 CHECK (principal IN (0, 1))
);
CREATE INDEX ix_entidade_telefone_entidade ON norda_ven.entidade_telefone (id_entidade);

-- ---------------------------------------------------------------------------
-- Online accounting inconsistencies.
-- The accounting checks write into the staging table for their connection; the
-- record routine moves them into the per-connection list that the
-- inconsistency window shows.
-- ---------------------------------------------------------------------------
CREATE TABLE norda_fis.inconsistencia_contabil_pendente (
    id             bigserial     PRIMARY KEY,
    backend_pid    integer       NOT NULL DEFAULT pg_backend_pid(),
    codigo_empresa integer,
    data           date,
    chave          numeric(15),
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro text
);
CREATE INDEX ix_inconsistencia_contabil_pendente_pid ON norda_fis.inconsistencia_contabil_pendente (backend_pid);

CREATE TABLE norda_fis.inconsistencia_contabilizacao_conexao (
    id             bigserial     PRIMARY KEY,
    backend_pid    integer       NOT NULL DEFAULT pg_backend_pid(),
    codigo_empresa integer,
    data           date,
    chave          numeric(15),
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro text
);
CREATE INDEX ix_inconsistencia_contabilizacao_conexao_pid ON norda_fis.inconsistencia_contabilizacao_conexao (backend_pid);

CREATE VIEW norda_fis.inconsistencia_contabilizacao AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM norda_fis.inconsistencia_contabilizacao_conexao
     WHERE backend_pid = pg_backend_pid()
    WITH LOCAL CHECK OPTION;

-- ---------------------------------------------------------------------------
-- Key sequences taken by the module.
-- ---------------------------------------------------------------------------
CREATE SEQUENCE norda_ven.sq_pedido_integracao;
CREATE SEQUENCE norda_ven.sq_cliente_integracao;
CREATE SEQUENCE norda_ven.sq_retorno_roteirizador;
CREATE SEQUENCE norda_ven.sq_retorno_roteirizador_pedido;
CREATE SEQUENCE norda_ven.sq_retorno_roteirizador_incon;
CREATE SEQUENCE norda_ven.sq_romaneio;
CREATE SEQUENCE norda_fin.sq_cidade;

-- ---------------------------------------------------------------------------
-- Suite routines.
-- ---------------------------------------------------------------------------

-- Connection formats: dates typed as text are read day first; dates come back
-- in ISO form. Values are bound typed, so nothing else depends on the formats.
CREATE FUNCTION norda.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('DateStyle', 'ISO, DMY', false);
    PERFORM set_config('IntervalStyle', 'postgres', false);
END;
$$;

-- Current company of the connection, kept in the session setting norda.empresa.
CREATE FUNCTION norda.pkg_norda_set_empresa(p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('norda.empresa', coalesce(p_codigo_empresa::text, ''), false);
END;
$$;

CREATE FUNCTION norda.pkg_norda_get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('norda.empresa', true), '')::numeric
$$;

-- 1 when the connected user may work for the company: either the user has a row
-- for it in norda.usuario_empresa, or the user has no row there at all
-- (unrestricted user). 0 otherwise.
CREATE FUNCTION norda.permissao_empresa(p_codigo_empresa numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN EXISTS (SELECT 1 FROM norda.usuario_empresa u
                           WHERE u.usuario = current_user
                             AND u.codigo_empresa = p_codigo_empresa) THEN 1
             WHEN NOT EXISTS (SELECT 1 FROM norda.usuario_empresa u
                               WHERE u.usuario = current_user) THEN 1
             ELSE 0
           END
$$;

-- The digits of a text, in order; null when the text holds no digit.
CREATE FUNCTION norda.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- A telephone of the entity: of the given kind when p_tipo is set, else of any
-- kind; the main one first, then the oldest. Null when the entity has none.
CREATE FUNCTION norda_ven.pkg_entidade_telefone_entidade(p_id_entidade numeric, p_tipo text)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT t.telefone
      FROM norda_ven.entidade_telefone t
     WHERE t.id_entidade = p_id_entidade
       AND (p_tipo IS NULL OR t.tipo = p_tipo)
     ORDER BY t.principal DESC, t.id_entidade_telefone
     LIMIT 1
$$;

-- User text for a raw database error message. Known kinds of failure get a
-- short Portuguese text; any other message is returned unchanged.
CREATE FUNCTION norda.pkg_erro_mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_coluna text;
BEGIN
    IF p_mensagem IS NULL THEN
        RETURN NULL;
    END IF;

    IF p_mensagem ~* 'server closed the connection unexpectedly'
       OR p_mensagem ~* 'no connection to the server'
       OR p_mensagem ~* 'terminating connection'
       OR p_mensagem ~* 'could not connect to server'
       OR p_mensagem ~* 'connection to server .* failed' THEN
        RETURN 'A conexão com o banco de dados foi perdida. Feche a tela e tente novamente; '
            || 'se o problema continuar, entre novamente no sistema.';
    END IF;

    IF p_mensagem ~* 'duplicate key value violates unique constraint' THEN
        RETURN 'Registro duplicado: já existe um registro com estas informações.';
    END IF;

    IF p_mensagem ~* 'update or delete on table .* violates foreign key constraint' THEN
        RETURN 'Operação não permitida: o registro está sendo usado em outro cadastro.';
    END IF;

    IF p_mensagem ~* 'violates foreign key constraint' THEN
        RETURN 'Operação não permitida: o registro informado não existe no cadastro relacionado.';
    END IF;

    IF p_mensagem ~* 'violates not-null constraint' OR p_mensagem ~* 'null value in column' THEN
        v_coluna := substring(p_mensagem from 'null value in column "([^"]+)"');
        IF v_coluna IS NULL THEN
            RETURN 'Campo obrigatório não informado.';
        END IF;
        RETURN 'Campo obrigatório não informado: ' || upper(v_coluna) || '.';
    END IF;

    IF p_mensagem ~* 'violates check constraint' THEN
        RETURN 'Valor inválido: a informação não atende às regras do cadastro.';
    END IF;

    RETURN p_mensagem;
END;
$$;

-- Records the connection's pending accounting inconsistencies in the list the
-- inconsistency window shows. Pending rows are moved, so recording twice does
-- not list them twice.
CREATE FUNCTION norda_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    WITH movidas AS (
        DELETE FROM norda_fis.inconsistencia_contabil_pendente p
         WHERE p.backend_pid = pg_backend_pid()
        RETURNING p.id, p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    )
    INSERT INTO norda_fis.inconsistencia_contabilizacao_conexao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM movidas
     ORDER BY id;
END;
$$;

-- Clears what the record routine listed for this connection.
CREATE FUNCTION norda_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM norda_fis.inconsistencia_contabilizacao_conexao
     WHERE backend_pid = pg_backend_pid();
END;
$$;
