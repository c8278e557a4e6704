-- Indexes the routing order lists need.

-- The telephone routine takes the entity as numeric, so its lookup compares id_entidade as
-- numeric; without this index every call reads the whole table (the order lists call it per row).
CREATE INDEX IF NOT EXISTS ix_entidade_telefone_entidade_num
    ON norda_ven.entidade_telefone ((id_entidade::numeric));
