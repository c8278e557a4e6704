-- The active vehicle of each plate (the lowest code when several match), outer blanks trimmed and a
-- hyphen compared as a blank: ABC-1234 finds ABC 1234. PLACAS is a JSON array of texts; null when
-- none matches.
SELECT p.placa,
       (SELECT e.codigo_equipamento
          FROM norda_fro.equipamento e
         WHERE e.ativo_inativo = 'A'
           AND replace(trim(e.numero_placa), '-', ' ') = replace(trim(p.placa), '-', ' ')
         ORDER BY e.codigo_equipamento
         LIMIT 1) AS codigo_equipamento
  FROM json_array_elements_text(CAST(:PLACAS AS json)) AS p(placa)
