SELECT 'SR:' || coalesce(host(inet_server_addr()), :maquina)
    || ' CL:' || coalesce(host(inet_client_addr()), :maquina)
    || ' DB:' || current_database()
    || ' U:' || :usuario_so
    || ' UC:' || current_user AS info
