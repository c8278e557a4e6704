-- Sales orders and the registers they are read with: states, towns, clients,
-- delivery places, sales regions, representatives, client types, order
-- categories, products, sales parameters, the register of sent orders and the
-- vehicles of the fleet.

-- ---------------------------------------------------------------------------
-- Places
-- ---------------------------------------------------------------------------
CREATE TABLE norda_mat.estado (
    uf          varchar(2)  PRIMARY KEY,
    nome        varchar(40) NOT NULL,
    codigo_ibge integer
);

CREATE TABLE norda_fin.cidade (
    id_cidade             integer     PRIMARY KEY DEFAULT nextval('norda_fin.sq_cidade'),
    codigo                integer     NOT NULL,
    descricao             varchar(60) NOT NULL,
    uf                    varchar(2)  NOT NULL,
    codigo_municipio_ibge integer
);
CREATE INDEX ix_cidade_uf_descricao ON norda_fin.cidade (uf, descricao);

-- ---------------------------------------------------------------------------
-- Client registers
-- ---------------------------------------------------------------------------
CREATE TABLE norda_fin.regiao_venda (
    sequencial_regiao_venda integer     PRIMARY KEY,
    nome                    varchar(60) NOT NULL
);

CREATE TABLE norda_fin.representante (
    codigo_representante integer      PRIMARY KEY,
    nome                 varchar(100) NOT NULL,
    nome_fantasia        varchar(60),
    ativo                integer      NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE norda_fin.tipo_cliente (
    sequencial_tipo_cliente integer     PRIMARY KEY,
    descricao               varchar(60) NOT NULL,
    id_integracao_ravex     integer
);

-- Addresses keep the town as text (cidade) and, when known, its register row
-- (id_cidade). The state (uf) is not enforced: the order lists treat a client
-- whose state is not registered as incomplete and leave it out.
-- The house number (numero) is text. Coordinates are decimal-point texts.
CREATE TABLE norda_fin.cliente (
    codigo_cliente          integer      PRIMARY KEY,
    razao_social            varchar(100) NOT NULL,
    nome_fantazia           varchar(60),
    cgc                     varchar(18),
    tipo_pessoa             varchar(1)   NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('F', 'J')),
    inscricao_estadual      varchar(20),
    e_mail                  varchar(100),
    contato                 varchar(60),
    id_entidade             integer      REFERENCES norda_ven.entidade,
    id_integracao_ravex     integer,
    endereco                varchar(100),
    numero                  varchar(10),
    bairro                  varchar(60),
    cidade                  varchar(60),
    id_cidade               integer      REFERENCES norda_fin.cidade,
    uf                      varchar(2),
    cep                     varchar(9),
    latitude                varchar(20),
    longitude               varchar(20),
    sequencial_regiao_venda integer      REFERENCES norda_fin.regiao_venda,
    sequencial_tipo_cliente integer      REFERENCES norda_fin.tipo_cliente
);

CREATE TABLE norda_fin.local_entrega (
    sequencial_local_entrega integer      PRIMARY KEY,
    codigo_cliente           integer      NOT NULL REFERENCES norda_fin.cliente,
    descricao                varchar(60),
    endereco                 varchar(100),
    numero                   varchar(10),
    bairro                   varchar(60),
    cidade                   varchar(60),
    id_cidade                integer      REFERENCES norda_fin.cidade,
    uf                       varchar(2),
    cep                      varchar(9),
    latitude                 varchar(20),
    longitude                varchar(20)
);
CREATE INDEX ix_local_entrega_cliente ON norda_fin.local_entrega (codigo_cliente);

-- ---------------------------------------------------------------------------
-- Products
-- tipo_unidade_medida 'U': sold by the unit (box, piece); any other value:
-- weighed. peso_liquido is the weight of one unit, or the average piece weight
-- of a weighed product. codigo_unidade_peso is the unit prices of unit items
-- refer to ('KG': the price is per kilogram); when null the sales unit applies.
-- situacao 0 active, 1 inactive.
-- ---------------------------------------------------------------------------
CREATE TABLE norda_ven.produto (
    sequencial_produto    integer       PRIMARY KEY,
    codigo_produto        integer       NOT NULL UNIQUE,
    descricao             varchar(100)  NOT NULL,
    tipo_unidade_medida   varchar(1)    NOT NULL,
    codigo_unidade_medida varchar(3)    NOT NULL,
    codigo_unidade_peso   varchar(3),
    peso_liquido          numeric(15,3),
    peso_bruto            numeric(15,3),
    quantidade_caixa      numeric(15,3),
    situacao              integer       NOT NULL DEFAULT 0 CHECK (situacao IN (0, 1)),
    id_integracao_ravex   integer
);

-- ---------------------------------------------------------------------------
-- Orders
-- ---------------------------------------------------------------------------
CREATE TABLE norda_ven.categoria_pedido (
    codigo_categoria_pedido    integer     PRIMARY KEY,
    descricao                  varchar(60) NOT NULL,
    consulta_sit_cliente_sefaz integer     CHECK (consulta_sit_cliente_sefaz IN (0, 1))
);

-- situacao: the order status ('A' open, 'L' released, 'F' billed,
-- 'C' cancelled, 'R' rejected). situacao_sintegra: tax-authority status of the
-- client ('B' blocked, 'H' may be served, 'N' or null not consulted).
-- hora_inicial/hora_final: delivery window in minutes after midnight.
-- sequencial_romaneio: the load the order is on (constraint added with loads).
CREATE TABLE norda_ven.pedido (
    sequencial_pedido        integer       PRIMARY KEY,
    codigo_empresa           integer       NOT NULL REFERENCES norda_fis.empresa,
    codigo_cliente           integer       NOT NULL REFERENCES norda_fin.cliente,
    codigo_cliente_remessa   integer       REFERENCES norda_fin.cliente,
    sequencial_local_entrega integer       REFERENCES norda_fin.local_entrega,
    codigo_representante     integer       REFERENCES norda_fin.representante,
    codigo_categoria_pedido  integer       REFERENCES norda_ven.categoria_pedido,
    situacao                 varchar(1)    NOT NULL,
    situacao_sintegra        varchar(1)    CHECK (situacao_sintegra IN ('B', 'H', 'N')),
    fechado                  integer       NOT NULL DEFAULT 0 CHECK (fechado IN (0, 1)),
    data_emissao             date          NOT NULL,
    data_entrega             date,
    data_faturamento         date,
    hora_inicial             integer,
    hora_final               integer,
    observacao               varchar(500),
    valor                    numeric(15,2),
    sequencial_romaneio      integer,
    id_integracao_ravex      integer
);
CREATE INDEX ix_pedido_empresa_emissao     ON norda_ven.pedido (codigo_empresa, data_emissao);
CREATE INDEX ix_pedido_empresa_faturamento ON norda_ven.pedido (codigo_empresa, data_faturamento);
CREATE INDEX ix_pedido_empresa_entrega     ON norda_ven.pedido (codigo_empresa, data_entrega);
CREATE INDEX ix_pedido_romaneio            ON norda_ven.pedido (sequencial_romaneio);

-- expedido 1: the item has been shipped (quantidade_expedido units,
-- quantidade_peso kilograms). modo_embarque 'B' ships by the ordered quantity.
-- rotulo: label of an item produced to order; labelled items are not routed.
CREATE TABLE norda_ven.item_pedido (
    sequencial_item_pedido integer       PRIMARY KEY,
    sequencial_pedido      integer       NOT NULL REFERENCES norda_ven.pedido ON DELETE CASCADE,
    sequencial_produto     integer       NOT NULL REFERENCES norda_ven.produto,
    quantidade             numeric(15,3),
    quantidade_expedido    numeric(15,3),
    quantidade_peso        numeric(15,3),
    peso_medio_estoque     numeric(15,3),
    expedido               integer       NOT NULL DEFAULT 0 CHECK (expedido IN (0, 1)),
    modo_embarque          varchar(1),
    valor_unitario         numeric(15,4),
    rotulo                 varchar(30),
    id_integracao_ravex    integer
);
CREATE INDEX ix_item_pedido_pedido ON norda_ven.item_pedido (sequencial_pedido);

-- ---------------------------------------------------------------------------
-- Sales parameters, one row per company.
-- layout_exportacao_dados: 1 generic planner, 2 Visilog, 3 Pathfind,
-- 4 Ravex 2.0, 5 Roadnet. layout_integracao: 'P' Pathfind API, 'T' Trafegus,
-- 'X' Ravex. roteirizar_pedidos: order status routed; roteirizar_pedidos_filtro:
-- date the period filters ('F' billing, 'E' issue, 'T' delivery).
-- ---------------------------------------------------------------------------
CREATE TABLE norda_ven.parametros (
    codigo_empresa                integer      PRIMARY KEY REFERENCES norda_fis.empresa,
    layout_exportacao_dados       integer,
    roteirizar_pedidos            varchar(1),
    roteirizar_pedidos_filtro     varchar(1),
    caminho_gravacao_arquivo_exp  varchar(500),
    layout_integracao             varchar(1),
    utiliza_monitoramento_viagem  integer      NOT NULL DEFAULT 0 CHECK (utiliza_monitoramento_viagem IN (0, 1)),
    id_tipo_despesa_pedagio       integer,
    usuario_ws_visilog            varchar(60),
    senha_ws_visilog              varchar(60),
    frete_padrao                  integer,
    atualizar_coordenadas_cliente integer      NOT NULL DEFAULT 0 CHECK (atualizar_coordenadas_cliente IN (0, 1)),
    id_empresa_ravex              integer
);

-- Register of sent orders: at most one row per order, updated in place.
CREATE TABLE norda_ven.pedido_integracao (
    id_pedido_integracao integer      PRIMARY KEY DEFAULT nextval('norda_ven.sq_pedido_integracao'),
    sequencial_pedido    integer      NOT NULL UNIQUE REFERENCES norda_ven.pedido ON DELETE CASCADE,
    situacao_pedido      varchar(1),
    situacao_integracao  varchar(1)   NOT NULL,
    nome_arquivo         varchar(255)
);

-- ---------------------------------------------------------------------------
-- Fleet
-- ---------------------------------------------------------------------------
CREATE TABLE norda_fis.bem (
    id_bem    integer      PRIMARY KEY,
    descricao varchar(100) NOT NULL
);

CREATE TABLE norda_fro.modelo (
    codigo_modelo integer     PRIMARY KEY,
    descricao     varchar(60) NOT NULL
);

CREATE TABLE norda_fro.proprietario (
    codigo_proprietario integer      PRIMARY KEY,
    descricao           varchar(100) NOT NULL,
    cnpj_cpf            varchar(18),
    id_integracao_ravex integer
);

CREATE TABLE norda_fro.denominacao (
    codigo_denominacao integer     PRIMARY KEY,
    descricao          varchar(60) NOT NULL
);

-- ativo_inativo: 'A' active, 'I' inactive.
CREATE TABLE norda_fro.equipamento (
    codigo_equipamento     integer       PRIMARY KEY,
    numero_placa           varchar(8)    NOT NULL,
    uf_placa               varchar(2),
    ativo_inativo          varchar(1)    NOT NULL DEFAULT 'A' CHECK (ativo_inativo IN ('A', 'I')),
    codigo_modelo          integer       REFERENCES norda_fro.modelo,
    codigo_proprietario    integer       REFERENCES norda_fro.proprietario,
    codigo_denominacao     integer       REFERENCES norda_fro.denominacao,
    id_bem                 integer       REFERENCES norda_fis.bem,
    numero_patrimonio      varchar(20),
    tipo_rodado            varchar(2),
    tara_kg                numeric(15,3),
    capacidade_carga       numeric(15,2),
    capacidade_m3          numeric(15,2),
    id_integracao_ravex    integer,
    id_integracao_trafegus integer
);
