-- Claims the journal row of an export for its completion, inside the transaction that deletes it:
-- locked, waiting for a session that holds it (another completion, or the backend of an exporter
-- that has just died and is still going away), or no row when it is gone (completed meanwhile).
SELECT CAST(d.arquivos AS text) AS arquivos
  FROM norda_ven.exportacao_pendente d
 WHERE d.id_exportacao = CAST(:ID_EXPORTACAO AS uuid)
   FOR UPDATE
