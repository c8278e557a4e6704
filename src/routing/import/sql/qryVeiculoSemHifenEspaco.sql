-- The active vehicle of each plate (the lowest code when several match), hyphens and blanks removed
-- on both sides: ABC-1234 finds ABC1234. PLACAS is a JSON array of texts; null when none matches.
SELECT p.placa,
       (SELECT e.codigo_equipamento
          FROM norda_fro.equipamento e
         WHERE e.ativo_inativo = 'A'
           AND replace(replace(trim(e.numero_placa), '-', ''), ' ', '')
               = replace(replace(trim(p.placa), '-', ''), ' ', '')
         ORDER BY e.codigo_equipamento
         LIMIT 1) AS codigo_equipamento
  FROM json_array_elements_text(CAST(:PLACAS AS json)) AS p(placa)
