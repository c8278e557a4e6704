-- Companies the connected user may work for, shown as the code (two digits at least), a dash and the name.
SELECT e.codigo_empresa,
       lpad(e.codigo_empresa::text, greatest(2, length(e.codigo_empresa::text)), '0') || ' - ' || e.razao_social AS descricao
  FROM norda_fis.empresa e
 WHERE norda.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY descricao
