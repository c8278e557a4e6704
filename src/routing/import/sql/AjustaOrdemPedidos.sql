-- Renumbers the orders of every load of the import (scratch list key 2).
SELECT norda_ven.pkg_romaneio_ajusta_sequencia_pedidos(c.numero)
  FROM norda.clausula_in c
 WHERE c.chave = 2
 ORDER BY c.numero
