update norda_nfe.nota_fiscal set id_integracao_monitoramento = :id where id_nota_fiscal = :chave
