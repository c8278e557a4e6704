-- Undoes an imported return, or refuses and writes the reasons into its INCONSISTENCIAS.
SELECT norda_ven.pkg_romaneio_desfazer_roteirizados(p_id_retorno_roteirizador => CAST(:P_ID_RETORNO_ROTEIRIZADOR AS numeric))
