-- Ends this session's claim: removed when the outcome is known, else left as unknown ('I').
with meu as (
    select e.objeto, e.chave
      from norda_ven.envio_monitoramento e
     where e.objeto = :objeto and e.chave = :chave and e.estado = 'S' and e.pid = pg_backend_pid()
), marca as (
    update norda_ven.envio_monitoramento e set estado = 'I', desde = now()
      from meu where :incerto and e.objeto = meu.objeto and e.chave = meu.chave
)
delete from norda_ven.envio_monitoramento e using meu
 where not :incerto and e.objeto = meu.objeto and e.chave = meu.chave
