update norda_nfe.item_nota set id_integracao_monitoramento = :id where id_item_nota = :chave
