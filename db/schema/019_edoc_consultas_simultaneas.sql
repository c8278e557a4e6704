-- How many registration queries the export's client check sends to the company's NF-e document
-- manager at once: at most what that manager admits (the module sends 32 at most).
ALTER TABLE norda_nfe.parametros
    ADD COLUMN edoc_consultas_simultaneas integer NOT NULL DEFAULT 6
        CONSTRAINT parametros_edoc_consultas_simultaneas_check CHECK (edoc_consultas_simultaneas BETWEEN 1 AND 32);
