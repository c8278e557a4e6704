-- The files of an export after one of them took another name (ARQUIVOS, as Q_DiarioInsere).
UPDATE norda_ven.exportacao_pendente
   SET arquivos = CAST(:ARQUIVOS AS jsonb)
 WHERE id_exportacao = CAST(:ID_EXPORTACAO AS uuid)
