-- Records an export whose files wait under temporary names (ARQUIVOS, a JSON array of
-- {"temporario", "destino", "substitui"}); runs in the export's registration transaction.
INSERT INTO norda_ven.exportacao_pendente (id_exportacao, codigo_empresa, maquina, processo, arquivos)
VALUES (CAST(:ID_EXPORTACAO AS uuid), CAST(:CODIGO_EMPRESA AS integer), CAST(:MAQUINA AS varchar),
        CAST(:PROCESSO AS integer), CAST(:ARQUIVOS AS jsonb))
