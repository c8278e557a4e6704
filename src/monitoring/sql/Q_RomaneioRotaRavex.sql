-- The load an earlier import made of a Ravex route for the company, with that import's header.
select r.sequencial_romaneio, r.id_retorno_roteirizador
  from norda_ven.romaneio r
 where r.codigo_empresa = :codigo_empresa
   and r.id_integracao_ravex = :id_integracao_ravex
