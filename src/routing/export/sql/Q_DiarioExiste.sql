-- 1 when the export's journal row exists (its registration was committed), else no row.
SELECT 1 FROM norda_ven.exportacao_pendente WHERE id_exportacao = CAST(:ID_EXPORTACAO AS uuid)
