-- The header a return's new links join, kept from being undone until the import ends (an undo
-- locks it for update). No row: it no longer exists.
SELECT r.id_retorno_roteirizador
  FROM norda_ven.retorno_roteirizador r
 WHERE r.id_retorno_roteirizador = :ID_RETORNO_ROTEIRIZADOR
   FOR KEY SHARE
