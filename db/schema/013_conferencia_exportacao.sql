-- Pre-flight check of exports: the kinds of finding a company treats as blocking. A finding of
-- a kind listed here for the company stops its export (window and command line); other findings
-- are shown and the user may export anyway.
CREATE TABLE norda_ven.conferencia_exportacao_bloqueio (
    codigo_empresa integer     NOT NULL REFERENCES norda_fis.empresa,
    tipo_achado    varchar(30) NOT NULL CHECK (tipo_achado IN (
                       'sem_coordenadas', 'cep_ausente', 'cep_invalido', 'sem_rua_ou_cidade',
                       'peso_zero', 'volume_zero', 'peso_acima_capacidade', 'texto_alterado')),
    PRIMARY KEY (codigo_empresa, tipo_achado)
);

-- The company's depot, first point of the map of each load when known.
ALTER TABLE norda_fis.empresa
    ADD COLUMN latitude  varchar(20),
    ADD COLUMN longitude varchar(20);
