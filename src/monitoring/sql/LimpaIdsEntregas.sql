update norda_ven.pedido set id_entrega_monitoramento = null where sequencial_romaneio = :sequencial_romaneio
