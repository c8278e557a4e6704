-- The journal rows of exports written on this machine, oldest first, with their files.
SELECT CAST(d.id_exportacao AS text) AS id_exportacao, CAST(d.arquivos AS text) AS arquivos
  FROM norda_ven.exportacao_pendente d
 WHERE d.maquina = CAST(:MAQUINA AS varchar)
 ORDER BY d.criado_em, d.id_exportacao
