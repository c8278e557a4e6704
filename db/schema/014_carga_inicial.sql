-- What the initial loads read beyond the planner files: product families and groups, the
-- materials that place a product in them, and the product's material.

CREATE TABLE IF NOT EXISTS norda_mat.familia (
    codigo_familia integer     PRIMARY KEY,
    descricao      varchar(60) NOT NULL
);

-- A group belongs to one family; ativo 1 active, 0 inactive.
CREATE TABLE IF NOT EXISTS norda_mat.grupo (
    codigo_grupo   integer     PRIMARY KEY,
    codigo_familia integer     NOT NULL REFERENCES norda_mat.familia,
    descricao      varchar(60) NOT NULL,
    ativo          integer     NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- A material names its family and group apart: a product load selects by both lists at once.
CREATE TABLE IF NOT EXISTS norda_mat.material (
    codigo_material integer      PRIMARY KEY,
    descricao       varchar(100) NOT NULL,
    codigo_familia  integer      REFERENCES norda_mat.familia,
    codigo_grupo    integer      REFERENCES norda_mat.grupo
);

ALTER TABLE norda_ven.produto
    ADD COLUMN IF NOT EXISTS codigo_material integer REFERENCES norda_mat.material;
