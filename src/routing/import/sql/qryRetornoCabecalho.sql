-- The header of an imported return, with the file's bytes when it came from a file.
INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao,
                                            nome_arquivo, arquivo, situacao)
VALUES (nextval('norda_ven.sq_retorno_roteirizador'), :CODIGO_EMPRESA, :DATA_IMPORTACAO,
        CAST(:NOME_ARQUIVO AS varchar), CAST(:ARQUIVO AS bytea), 'F')
RETURNING id_retorno_roteirizador
