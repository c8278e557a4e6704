-- A send whose session ended while it ran (its backend is gone) has an unknown outcome. The
-- backend's start tells a reused pid apart; the server shows it only for sessions of one's own
-- role, so for a session of another role (or after SET ROLE) the pid alone says it still runs.
update norda_ven.envio_monitoramento e
   set estado = 'I'
 where e.objeto = :objeto and e.chave = :chave and e.estado = 'S'
   and not exists (select 1 from pg_stat_activity a
                    where a.pid = e.pid
                      and (a.backend_start = e.inicio_sessao or a.backend_start is null or e.inicio_sessao is null))
