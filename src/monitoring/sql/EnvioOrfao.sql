-- A send whose session ended while it ran (its backend is gone) has an unknown outcome.
update norda_ven.envio_monitoramento e
   set estado = 'I'
 where e.objeto = :objeto and e.chave = :chave and e.estado = 'S'
   and not exists (select 1 from pg_stat_activity a where a.pid = e.pid and a.backend_start = e.inicio_sessao)
