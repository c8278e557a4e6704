-- Whether the return's header is (still) stored.
SELECT EXISTS (SELECT 1 FROM norda_ven.retorno_roteirizador WHERE id_retorno_roteirizador = :ID_RETORNO_ROTEIRIZADOR)
