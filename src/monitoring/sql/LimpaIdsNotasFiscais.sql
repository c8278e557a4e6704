update norda_nfe.nota_fiscal set id_integracao_monitoramento = null
 where id_nota_saida in (select id_nota_saida from norda_mat.nota_saida where sequencial_romaneio = :sequencial_romaneio)
