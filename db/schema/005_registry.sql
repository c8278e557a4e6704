-- Client registry checks: the NF-e document manager settings per company, the one-day cache of
-- registration replies, client occurrences and block history, the employees' release right,
-- postal codes, and the postal-code service settings.

-- Address and credentials of the company's NF-e document manager. edoc_ca_arquivo optionally
-- names a PEM file of certificate authorities trusted for an https edoc_host besides the
-- system's own.
CREATE TABLE norda_nfe.parametros (
    codigo_empresa  integer      PRIMARY KEY REFERENCES norda_fis.empresa ON DELETE CASCADE,
    edoc_host       varchar(200),
    edoc_porta      integer,
    edoc_grupo      varchar(60),
    edoc_usuario    varchar(60),
    edoc_senha      varchar(100),
    edoc_ca_arquivo varchar(500)
);

-- Registration replies by taxpayer number and state; data is set by the server on insert.
CREATE TABLE norda.cache_cadastro (
    cnpj varchar(20)   NOT NULL,
    uf   varchar(2)    NOT NULL,
    xml  varchar(4000) NOT NULL,
    data timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
CREATE INDEX ix_cache_cadastro_documento ON norda.cache_cadastro (cnpj, uf, data);
CREATE INDEX ix_cache_cadastro_data ON norda.cache_cadastro (data);

-- Occurrences of a client (tipo_consulta 'Z': automatic registration check), with the reply
-- kept as a file (nome_arquivo, arquivo).
CREATE SEQUENCE norda_fin.sq_ocorrencia_cliente;
CREATE TABLE norda_fin.ocorrencia_cliente (
    sequencial_ocorrencia_cliente integer      PRIMARY KEY,
    codigo_cliente                integer      NOT NULL REFERENCES norda_fin.cliente,
    data                          timestamp(0) NOT NULL,
    tipo_consulta                 varchar(1),
    tipo_ocorrencia               integer      NOT NULL DEFAULT 0,
    historico                     varchar(500),
    data_criacao                  timestamp(0) NOT NULL,
    usuario                       varchar(60)  NOT NULL,
    nome_arquivo                  varchar(100),
    arquivo                       text
);
CREATE INDEX ix_ocorrencia_cliente_cliente ON norda_fin.ocorrencia_cliente (codigo_cliente);

-- Blocks and releases of a client (tipo 'B' block); tipo_motivo 7: inactive at the tax authority.
CREATE SEQUENCE norda_fin.sq_historico_bloqueio_cliente;
CREATE TABLE norda_fin.historico_bloqueio_cliente (
    id_historico_bloqueio integer      PRIMARY KEY,
    codigo_cliente        integer      NOT NULL REFERENCES norda_fin.cliente,
    data                  timestamp(0) NOT NULL,
    motivo                varchar(200) NOT NULL,
    tipo                  varchar(1)   NOT NULL CHECK (tipo IN ('B', 'L')),
    usuario               varchar(60)  NOT NULL,
    tipo_motivo           integer
);
CREATE INDEX ix_historico_bloqueio_cliente_cliente ON norda_fin.historico_bloqueio_cliente (codigo_cliente);

-- Employees; username is the database user. libera_pedido_sem_sintegra 1: may release orders
-- without a registration check.
CREATE TABLE norda_rh.funcionario (
    codigo_funcionario         integer      PRIMARY KEY,
    nome                       varchar(100) NOT NULL,
    username                   varchar(60)  UNIQUE,
    libera_pedido_sem_sintegra integer      NOT NULL DEFAULT 0 CHECK (libera_pedido_sem_sintegra IN (0, 1))
);

-- Postal codes, written as 00000-000.
CREATE TABLE norda_fin.cep (
    cep           varchar(9)   PRIMARY KEY,
    logradouro    varchar(100),
    codigo_cidade integer      NOT NULL REFERENCES norda_fin.cidade,
    bairro        varchar(100)
);

-- The postal-code web service: its address (scheme, host and port) and access key.
ALTER TABLE norda.config_norda ADD COLUMN IF NOT EXISTS cep_ws_endereco varchar(200);
ALTER TABLE norda.config_norda ADD COLUMN IF NOT EXISTS cep_ws_chave varchar(200);
