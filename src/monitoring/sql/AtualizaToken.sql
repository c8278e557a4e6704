update norda_mat.integracao_api set token = :token where id_integracao_api = :id_integracao_api
