-- Removes the journal row of an export whose files are all in place.
DELETE FROM norda_ven.exportacao_pendente WHERE id_exportacao = CAST(:ID_EXPORTACAO AS uuid)
