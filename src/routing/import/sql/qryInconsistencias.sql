-- The stored inconsistency records of the import (scratch list key 1), whole, by order. A file
-- import stores none: it lists its records in the window itself.
SELECT i.id_inconsistencia, i.sequencial_romaneio, i.sequencial_pedido, i.descricao_inconsistencia,
       i.codigo_empresa, i.data_importacao, i.placa
  FROM norda_ven.retorno_roteirizador_inconsis i
 WHERE i.id_inconsistencia IN (SELECT c.numero FROM norda.clausula_in c WHERE c.chave = 1)
 ORDER BY i.sequencial_pedido, i.id_inconsistencia
