-- The loads a return extends, locked in number order until the import ends, so that no undo or
-- other import changes them meanwhile. A load missing from the answer no longer exists.
SELECT r.sequencial_romaneio
  FROM norda_ven.romaneio r
 WHERE r.sequencial_romaneio = ANY (CAST(:ROMANEIOS AS integer[]))
 ORDER BY r.sequencial_romaneio
   FOR UPDATE
