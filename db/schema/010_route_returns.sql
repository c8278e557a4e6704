-- Route returns: the load renumbering compares the load number as an integer, so it finds the
-- load's orders through ix_pedido_romaneio instead of reading every order (a numeric parameter
-- compared with the integer column turned each call into a full scan).
CREATE OR REPLACE FUNCTION norda_ven.pkg_romaneio_ajusta_sequencia_pedidos(p_sequencial_romaneio numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_romaneio integer := p_sequencial_romaneio;
BEGIN
    WITH posicao AS (
        SELECT p.sequencial_pedido,
               coalesce((SELECT rp.ordem_carregamento
                           FROM norda_ven.retorno_roteirizador_pedido rp
                          WHERE rp.sequencial_pedido = p.sequencial_pedido
                          ORDER BY rp.id_retorno_roteirizador_pedido DESC
                          LIMIT 1),
                        p.ordem_carregamento) AS ordem
          FROM norda_ven.pedido p
         WHERE p.sequencial_romaneio = v_romaneio
    ), nova AS (
        SELECT sequencial_pedido,
               row_number() OVER (ORDER BY ordem NULLS LAST, sequencial_pedido) AS ordem
          FROM posicao
    )
    UPDATE norda_ven.pedido p
       SET ordem_carregamento = n.ordem
      FROM nova n
     WHERE p.sequencial_pedido = n.sequencial_pedido
       AND p.ordem_carregamento IS DISTINCT FROM n.ordem;
END;
$$;
