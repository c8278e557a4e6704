-- Numbers for the connection's scratch lists. LINHAS is a JSON array of {"chave", "numero"}.
INSERT INTO norda.clausula_in (chave, numero)
SELECT c.chave, c.numero
  FROM json_to_recordset(CAST(:LINHAS AS json)) AS c(chave integer, numero numeric)
