-- QUANTIDADE new load numbers, in ascending order.
SELECT nextval('norda_ven.sq_romaneio') AS sequencial_romaneio
  FROM generate_series(1, :QUANTIDADE)
