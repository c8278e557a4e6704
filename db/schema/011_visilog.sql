-- The Visilog route service and what its import reads.

-- The service's address (its SOAP endpoint), target namespace (the SOAP actions are the namespace
-- followed by the operation's name) and an optional CA file (PEM) trusted on top of the system's
-- authorities. The service's user and password are the company's sales parameters
-- usuario_ws_visilog and senha_ws_visilog.
ALTER TABLE norda.config_norda ADD COLUMN IF NOT EXISTS visilog_ws_endereco varchar(300);
ALTER TABLE norda.config_norda ADD COLUMN IF NOT EXISTS visilog_ws_namespace varchar(200);
ALTER TABLE norda.config_norda ADD COLUMN IF NOT EXISTS visilog_ws_ca_arquivo varchar(300);

-- Carriers: an entity that transports. A load from a Visilog route takes the carrier registered
-- under the tax number of its vehicle's owner.
CREATE TABLE IF NOT EXISTS norda_ven.transportadora (
    sequencial_transportadora integer PRIMARY KEY,
    id_entidade               integer NOT NULL REFERENCES norda_ven.entidade
);
CREATE INDEX IF NOT EXISTS ix_transportadora_entidade ON norda_ven.transportadora (id_entidade);
