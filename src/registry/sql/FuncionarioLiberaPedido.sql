select libera_pedido_sem_sintegra, username from norda_rh.funcionario where username = trim(current_user)
