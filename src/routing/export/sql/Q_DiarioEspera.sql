-- How long, in this transaction, a completion waits for a journal row another session holds.
SELECT set_config('lock_timeout', '5s', true)
