-- Locks the journal row of the export this session is placing, waiting for a completion that holds
-- it; no row when it is gone (the export was completed meanwhile).
SELECT 1
  FROM norda_ven.exportacao_pendente d
 WHERE d.id_exportacao = CAST(:ID_EXPORTACAO AS uuid)
   FOR UPDATE
