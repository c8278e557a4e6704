-- Claims the object's send for this session: a new row, or one of unknown outcome when the caller
-- accepts sending again. No row back: another session holds it, or its outcome is unknown.
insert into norda_ven.envio_monitoramento as e (objeto, chave, estado, operacao, pid, inicio_sessao, desde)
select :objeto, :chave, 'S', :operacao, a.pid, a.backend_start, now()
  from pg_stat_activity a
 where a.pid = pg_backend_pid()
on conflict (objeto, chave) do update
   set estado = 'S', operacao = excluded.operacao, pid = excluded.pid, inicio_sessao = excluded.inicio_sessao,
       desde = now()
 where e.estado = 'I' and :aceita_incerto
returning e.chave
