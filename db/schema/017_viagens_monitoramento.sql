-- Load-level trip operations of the monitoring services: the load's crew and the ids the services
-- gave its trip, deliveries, invoices and items; the carriers; the invoices, their electronic
-- documents and items, and the transport documents (CT-e) of a load; the module setting with the
-- application code Trafegus assigned to this integration.

-- Application code sent as "X-App-Trafegus" on every Trafegus request.
ALTER TABLE norda.config_norda ADD COLUMN IF NOT EXISTS codigo_aplicacao_trafegus varchar(40);

-- The carrier's own name and tax number, which Trafegus registers; a carrier may also be known
-- only by its entity (as the Visilog owner lookup needs), so the entity becomes optional.
ALTER TABLE norda_ven.transportadora
    ADD COLUMN IF NOT EXISTS razao_social varchar(100),
    ADD COLUMN IF NOT EXISTS cgc          varchar(18),
    ALTER COLUMN id_entidade DROP NOT NULL;

-- An employee's entity (CPF, name) and the id Trafegus gave the person as driver or ajudante.
-- No foreign key: clearing the entities (demo data) must not take the employees with them.
ALTER TABLE norda_rh.funcionario
    ADD COLUMN IF NOT EXISTS id_entidade           integer,
    ADD COLUMN IF NOT EXISTS id_motorista_trafegus bigint;

-- situacao 'C': cancelled load. transbordo_carga 1: a transshipment. codigo_entregador(2): the
-- ajudantes. id_viagem_trafegus: the Trafegus trip; id_viagem_monitoramento: the Ravex billed trip.
ALTER TABLE norda_ven.romaneio
    ADD COLUMN IF NOT EXISTS situacao                varchar(1),
    ADD COLUMN IF NOT EXISTS transbordo_carga        integer,
    ADD COLUMN IF NOT EXISTS codigo_motorista        integer REFERENCES norda_rh.funcionario,
    ADD COLUMN IF NOT EXISTS codigo_entregador       integer REFERENCES norda_rh.funcionario,
    ADD COLUMN IF NOT EXISTS codigo_entregador2      integer REFERENCES norda_rh.funcionario,
    ADD COLUMN IF NOT EXISTS id_viagem_trafegus      bigint,
    ADD COLUMN IF NOT EXISTS id_viagem_monitoramento bigint;

-- The Ravex delivery of the order within the load's billed trip.
ALTER TABLE norda_ven.pedido ADD COLUMN IF NOT EXISTS id_entrega_monitoramento bigint;

-- An invoice of an order on a load; uf is the issuer's state, uf_dest the recipient's.
CREATE TABLE IF NOT EXISTS norda_mat.nota_saida (
    id_nota_saida       integer       PRIMARY KEY,
    codigo_empresa      integer       NOT NULL REFERENCES norda_fis.empresa,
    sequencial_romaneio integer       REFERENCES norda_ven.romaneio,
    sequencial_pedido   integer       REFERENCES norda_ven.pedido,
    numero_documento    integer       NOT NULL,
    serie               varchar(3),
    uf                  varchar(2),
    uf_dest             varchar(2),
    valor_total         numeric(15,2),
    peso_bruto          numeric(15,3),
    peso_liquido        numeric(15,3),
    quantidade_volumes  numeric(15,3)
);
CREATE INDEX IF NOT EXISTS ix_nota_saida_romaneio ON norda_mat.nota_saida (sequencial_romaneio);

-- A return against an invoice.
CREATE TABLE IF NOT EXISTS norda_mat.nota_devolucao (
    id_nota_devolucao integer PRIMARY KEY,
    id_nota_saida     integer NOT NULL REFERENCES norda_mat.nota_saida
);

-- The electronic document of an invoice. situacao 'A': authorised.
CREATE TABLE IF NOT EXISTS norda_nfe.nota_fiscal (
    id_nota_fiscal              integer    PRIMARY KEY,
    id_nota_saida               integer    NOT NULL REFERENCES norda_mat.nota_saida,
    situacao                    varchar(1) NOT NULL,
    id_integracao_monitoramento bigint
);

CREATE TABLE IF NOT EXISTS norda_nfe.item_nota (
    id_item_nota                integer       PRIMARY KEY,
    id_nota_fiscal              integer       NOT NULL REFERENCES norda_nfe.nota_fiscal,
    sequencial_produto          integer       NOT NULL REFERENCES norda_ven.produto,
    unidade_medida              varchar(3),
    valor_unitario              numeric(15,4),
    quantidade_volumes          numeric(15,3),
    id_integracao_monitoramento bigint
);
CREATE INDEX IF NOT EXISTS ix_item_nota_nota ON norda_nfe.item_nota (id_nota_fiscal);

-- Transport documents of a load and the invoices each covers. situacao 'A': valid.
CREATE TABLE IF NOT EXISTS norda_fis.cte (
    id_cte                        integer    PRIMARY KEY,
    sequencial_romaneio           integer    NOT NULL REFERENCES norda_ven.romaneio,
    numero_documento              integer    NOT NULL,
    data_emissao                  timestamp,
    valor_prestacao_servico_total numeric(15,2),
    valor_total_carga             numeric(15,2),
    situacao                      varchar(1) NOT NULL
);
CREATE TABLE IF NOT EXISTS norda_fis.cte_nota (
    id_cte        integer NOT NULL REFERENCES norda_fis.cte,
    id_nota_saida integer NOT NULL REFERENCES norda_mat.nota_saida,
    PRIMARY KEY (id_cte, id_nota_saida)
);
