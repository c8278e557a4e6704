-- Claims the journal row of an export for its completion, inside the transaction that deletes it:
-- locked, or no row when another session holds it (SKIP: it is completing it) or it is gone.
SELECT CAST(d.arquivos AS text) AS arquivos
  FROM norda_ven.exportacao_pendente d
 WHERE d.id_exportacao = CAST(:ID_EXPORTACAO AS uuid)
   FOR UPDATE SKIP LOCKED
