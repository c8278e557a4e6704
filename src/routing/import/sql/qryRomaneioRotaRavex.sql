-- The load an earlier import made of a Ravex route for the company, with that import's header
-- (0 when it has none).
SELECT r.sequencial_romaneio, coalesce(r.id_retorno_roteirizador, 0)
  FROM norda_ven.romaneio r
 WHERE r.codigo_empresa = :CODIGO_EMPRESA
   AND r.id_integracao_ravex = :ID_INTEGRACAO_RAVEX
