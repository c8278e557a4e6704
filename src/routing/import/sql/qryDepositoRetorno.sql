-- The depot of the company a return was imported for: its coordinates, when known.
SELECT e.latitude, e.longitude
  FROM norda_ven.retorno_roteirizador r
  JOIN norda_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
 WHERE r.id_retorno_roteirizador = :ID_RETORNO_ROTEIRIZADOR
