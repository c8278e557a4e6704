-- Claims the object's send for this session: a new row, or one of unknown outcome when the caller
-- accepts sending again. No row back: another session holds it, its outcome is unknown, or the load
-- is gone. A load's row is held (key share) while the claim is written, so a claim and an undo of
-- the load's return (which locks the load, then reads the claims) never both go on: the claim waits
-- for an undo that holds the load and claims nothing when that undo deleted it.
insert into norda_ven.envio_monitoramento as e (objeto, chave, estado, operacao, pid, inicio_sessao, desde)
select :objeto, :chave, 'S', :operacao, a.pid, a.backend_start, now()
  from pg_stat_activity a
 where a.pid = pg_backend_pid()
   and (:objeto <> 'ROMANEIO'
        or exists (select 1 from norda_ven.romaneio r where r.sequencial_romaneio = :chave for key share))
on conflict (objeto, chave) do update
   set estado = 'S', operacao = excluded.operacao, pid = excluded.pid, inicio_sessao = excluded.inicio_sessao,
       desde = now()
 where e.estado = 'I' and :aceita_incerto
returning e.chave
