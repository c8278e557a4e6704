-- Register of clients sent to the Visilog planner (layout 2): one row per client, updated in place.
-- situacao_integracao: 'E' sent; 'P' the client's data must be sent again.
CREATE TABLE norda_ven.cliente_integracao (
    id_cliente_integracao integer      PRIMARY KEY DEFAULT nextval('norda_ven.sq_cliente_integracao'),
    codigo_cliente        integer      NOT NULL UNIQUE REFERENCES norda_fin.cliente,
    situacao_integracao   varchar(1)   NOT NULL,
    nome_arquivo          varchar(255)
);
