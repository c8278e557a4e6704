-- QUANTIDADE new inconsistency record numbers, in ascending order.
SELECT nextval('norda_ven.sq_retorno_roteirizador_incon') AS id_inconsistencia
  FROM generate_series(1, :QUANTIDADE)
