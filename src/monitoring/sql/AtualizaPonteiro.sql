update norda_mat.integracao_recurso set ponteiro_integracao = cast(:ponteiro_integracao as timestamp(0))
 where id_integracao_recurso = :id_integracao_recurso
