-- Claims the undo of a return until the transaction ends: another undo of it waits here, and then
-- reads whether the return is still there. A statement of its own, before any row lock, so that
-- the look-up after it (qryRetornoExiste) reads what that session committed.
SELECT pg_advisory_xact_lock(CAST(:ID_RETORNO_ROTEIRIZADOR AS bigint))
