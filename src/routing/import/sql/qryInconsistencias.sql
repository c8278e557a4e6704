-- The inconsistency records of the import (scratch list key 1) as the file importers list them:
-- the message cut at 250 characters.
SELECT i.id_inconsistencia, i.sequencial_romaneio, i.sequencial_pedido,
       substr(i.descricao_inconsistencia, 1, 250) AS descricao_inconsistencia,
       i.codigo_empresa, i.data_importacao, i.placa
  FROM norda_ven.retorno_roteirizador_inconsis i
 WHERE i.id_inconsistencia IN (SELECT c.numero FROM norda.clausula_in c WHERE c.chave = 1)
