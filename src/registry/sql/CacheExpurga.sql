delete from norda.cache_cadastro where data <= (localtimestamp(0)::date - 2)
