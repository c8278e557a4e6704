update norda_nfe.item_nota set id_integracao_monitoramento = null
 where id_nota_fiscal in (select nf.id_nota_fiscal from norda_nfe.nota_fiscal nf
                            join norda_mat.nota_saida n on n.id_nota_saida = nf.id_nota_saida
                           where n.sequencial_romaneio = :sequencial_romaneio)
