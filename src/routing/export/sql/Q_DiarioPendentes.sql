-- The journal rows of exports written on this machine, oldest first, with the writing process and
-- the files.
SELECT CAST(d.id_exportacao AS text) AS id_exportacao, d.processo, CAST(d.arquivos AS text) AS arquivos
  FROM norda_ven.exportacao_pendente d
 WHERE d.maquina = CAST(:MAQUINA AS varchar)
 ORDER BY d.criado_em, d.id_exportacao
