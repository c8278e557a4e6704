-- The limits of the pre-flight check of a company's export: the load capacity of the largest
-- active vehicle (null when none is known) and the finding kinds the company marks as blocking.
SELECT (SELECT max(e.capacidade_carga)
          FROM norda_fro.equipamento e
         WHERE e.ativo_inativo = 'A') AS capacidade_maxima,
       (SELECT string_agg(b.tipo_achado, ',' ORDER BY b.tipo_achado)
          FROM norda_ven.conferencia_exportacao_bloqueio b
         WHERE b.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)) AS bloqueantes
