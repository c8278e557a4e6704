-- The key of an exporter's registration (its machine and process id), held until its transaction
-- ends: the registration takes it, and a completion that finds the temporary files of a process
-- no longer running waits here for a COMMIT of that process the server may still be carrying out.
SELECT pg_advisory_xact_lock(hashtext('exportacao_pendente ' || CAST(:MAQUINA AS text)), CAST(:PROCESSO AS integer))
