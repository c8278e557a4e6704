-- Claims a Ravex route of the company until the import's transaction ends: an import of the same
-- route in another session waits here. A statement of its own, so that the look-up after it
-- (qryRomaneioRotaRavex) reads what that session committed.
SELECT pg_advisory_xact_lock(CAST(:CODIGO_EMPRESA AS integer), CAST(:ID_INTEGRACAO_RAVEX AS integer))
