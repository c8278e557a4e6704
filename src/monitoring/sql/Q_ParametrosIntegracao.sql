-- A named resource of an API of the integration console, with the API's address and credentials.
select api.id_integracao_api, api.nome integracao, nullif(trim(api.dominio), '') operador,
       nullif(trim(api.usuario), '') usuario, nullif(trim(api.senha), '') senha,
       nullif(trim(api.token), '') token, upper(r.nome_recurso) nome_recurso,
       api.url || coalesce(r.stored_procedure, '') recurso, r.id_integracao_recurso,
       to_char(r.ponteiro_integracao, 'YYYY-MM-DD HH24:MI:SS') datainicial
  from norda_mat.integracao_recurso r
  join norda_mat.integracao_api api on api.id_integracao_api = r.id_integracao_api
 where upper(r.nome_recurso) = upper(:nome_recurso)
   and api.id_integracao_api = :id_integracao_api
