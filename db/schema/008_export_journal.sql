-- Journal of exports whose orders are registered but whose files may not all be in place yet. The
-- export inserts its row in the registration transaction, moves its files from their temporary
-- names to their final ones, and then deletes the row; a row left over (process or connection lost
-- after the registration committed) is completed by the next opening of the routing window or the
-- next export on the same machine.
-- arquivos: JSON array of {"temporario": path, "destino": path, "substitui": boolean}.
CREATE TABLE norda_ven.exportacao_pendente (
    id_exportacao   uuid         PRIMARY KEY,
    codigo_empresa  integer      NOT NULL,
    maquina         varchar(255) NOT NULL,
    processo        integer      NOT NULL,
    arquivos        jsonb        NOT NULL,
    criado_em       timestamp    NOT NULL DEFAULT localtimestamp
);
CREATE INDEX ix_exportacao_pendente_maquina ON norda_ven.exportacao_pendente (maquina);
