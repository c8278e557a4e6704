-- Route returns: the undo also refuses a load whose trip a monitoring operation ("Envia",
-- "Resolve", "Cancela") is working on or has left at the service. Such an operation claims the
-- load in norda_ven.envio_monitoramento in one statement that first takes a key-share lock on the
-- load row (a load the undo holds is waited for, and one it deleted is not claimed); the undo reads
-- those claims after it holds the load rows, so of the two exactly one goes on.

-- Undoes an imported route return: its loads (those its orders are on, those stamped with it and
-- those it created) lose their orders and are deleted with their expenses, then its order links
-- and its header. Refuses, leaving everything in place and writing the reasons into the header's
-- INCONSISTENCIAS, when a load is shipped or being loaded, holds orders that the return did not
-- place, has an invoice or a transport document (CT-e), which keep it from being deleted, or has a
-- trip at a monitoring service (inserted or confirmed at Trafegus, loading confirmed, release asked
-- or released at the Pathfind API, a Ravex billed trip), a monitoring operation under way in another
-- session, or one whose outcome is unknown: deleting it would leave a trip for a load that no
-- longer exists, which only "Cancela" can withdraw. An unknown return number (or one another
-- session undid meanwhile) does nothing.
-- The orders, loads and return are locked in that order; once the return is locked no import can
-- add to it, so when it grew between the first look and that lock the claim is taken again
-- (inside a block whose failure releases its locks).
CREATE OR REPLACE FUNCTION norda_ven.pkg_romaneio_desfazer_roteirizados(p_id_retorno_roteirizador numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_retorno   integer := p_id_retorno_roteirizador;
    v_pedidos   integer[];
    v_romaneios integer[];
    v_motivos   text;
    v_tentativa integer := 0;
BEGIN
    LOOP
        v_tentativa := v_tentativa + 1;
        BEGIN
            SELECT coalesce(array_agg(s.sequencial_pedido ORDER BY s.sequencial_pedido), '{}')
              INTO v_pedidos
              FROM (SELECT p.sequencial_pedido
                      FROM norda_ven.pedido p
                     WHERE p.sequencial_pedido IN (SELECT rp.sequencial_pedido
                                                     FROM norda_ven.retorno_roteirizador_pedido rp
                                                    WHERE rp.id_retorno_roteirizador = v_retorno)
                     ORDER BY p.sequencial_pedido
                       FOR UPDATE) s;

            v_romaneios := ARRAY(
                SELECT p.sequencial_romaneio
                  FROM norda_ven.pedido p
                 WHERE p.sequencial_pedido = ANY (v_pedidos)
                   AND p.sequencial_romaneio IS NOT NULL
                UNION
                SELECT ro.sequencial_romaneio
                  FROM norda_ven.romaneio ro
                 WHERE ro.id_retorno_roteirizador = v_retorno
                UNION
                SELECT rr.sequencial_romaneio
                  FROM norda_ven.retorno_roteirizador_romaneio rr
                 WHERE rr.id_retorno_roteirizador = v_retorno
                 ORDER BY 1);

            PERFORM 1
               FROM norda_ven.romaneio ro
              WHERE ro.sequencial_romaneio = ANY (v_romaneios)
              ORDER BY ro.sequencial_romaneio
                FOR UPDATE;

            PERFORM 1
               FROM norda_ven.retorno_roteirizador r
              WHERE r.id_retorno_roteirizador = v_retorno
                FOR UPDATE;
            IF NOT FOUND THEN
                RETURN;
            END IF;

            IF EXISTS (SELECT 1
                         FROM norda_ven.retorno_roteirizador_pedido rp
                        WHERE rp.id_retorno_roteirizador = v_retorno
                          AND NOT rp.sequencial_pedido = ANY (v_pedidos))
               OR EXISTS (SELECT 1
                            FROM norda_ven.romaneio ro
                           WHERE ro.id_retorno_roteirizador = v_retorno
                             AND NOT ro.sequencial_romaneio = ANY (v_romaneios))
               OR EXISTS (SELECT 1
                            FROM norda_ven.retorno_roteirizador_romaneio rr
                           WHERE rr.id_retorno_roteirizador = v_retorno
                             AND NOT rr.sequencial_romaneio = ANY (v_romaneios)) THEN
                IF v_tentativa >= 10 THEN
                    RAISE EXCEPTION 'O retorno % foi alterado por outra sessão durante o desfazer.', v_retorno;
                END IF;
                RAISE EXCEPTION USING ERRCODE = 'NR001';
            END IF;
            EXIT;
        EXCEPTION
            WHEN SQLSTATE 'NR001' THEN
                NULL;  -- the block's locks are released: claim again
        END;
    END LOOP;

    SELECT string_agg(m.motivo, E'\r\n' ORDER BY m.sequencial_romaneio, m.ordem, m.sequencial_pedido)
      INTO v_motivos
      FROM (
            -- One reason a row, each load read once.
            SELECT ro.sequencial_romaneio, r.ordem, 0 AS sequencial_pedido,
                   'Romaneio ' || ro.sequencial_romaneio || r.motivo AS motivo
              FROM norda_ven.romaneio ro
             CROSS JOIN LATERAL (VALUES
                   (1, ro.expedido = 1, ' já foi expedido.'),
                   (2, ro.em_expedicao = 1 AND ro.expedido = 0, ' está em expedição.'),
                   (4, EXISTS (SELECT 1 FROM norda_mat.nota_saida n WHERE n.sequencial_romaneio = ro.sequencial_romaneio),
                    ' possui nota fiscal.'),
                   (5, EXISTS (SELECT 1 FROM norda_fis.cte c WHERE c.sequencial_romaneio = ro.sequencial_romaneio),
                    ' possui CT-e.'),
                   (6, coalesce(ro.status_monitoramento, 0) IN (1, 2)
                       OR (ro.status_monitoramento = 3 AND ro.id_viagem_trafegus IS NULL)
                       OR ro.id_viagem_monitoramento IS NOT NULL,
                    ' possui viagem no sistema de monitoramento; cancele a viagem antes de desfazer a rota.')
                 ) AS r(ordem, recusa, motivo)
             WHERE ro.sequencial_romaneio = ANY (v_romaneios)
               AND r.recusa
            UNION ALL
            SELECT p.sequencial_romaneio, 3, p.sequencial_pedido,
                   'Romaneio ' || p.sequencial_romaneio || ' possui o pedido ' || p.sequencial_pedido
                   || ', que não pertence a esta rota.'
              FROM norda_ven.pedido p
             WHERE p.sequencial_romaneio = ANY (v_romaneios)
               AND NOT EXISTS (SELECT 1
                                 FROM norda_ven.retorno_roteirizador_pedido rp
                                WHERE rp.id_retorno_roteirizador = v_retorno
                                  AND rp.sequencial_pedido = p.sequencial_pedido)
            UNION ALL
            SELECT e.chave::integer, 7, 0,
                   -- A running session as the sends judge it: its start is visible only within its role.
                   CASE WHEN e.estado = 'S' AND EXISTS (SELECT 1 FROM pg_stat_activity a
                                                         WHERE a.pid = e.pid
                                                           AND (a.backend_start = e.inicio_sessao
                                                                OR a.backend_start IS NULL OR e.inicio_sessao IS NULL))
                        THEN 'Romaneio ' || e.chave || ' está em operação de monitoramento (' || e.operacao || ') em outra sessão.'
                        ELSE 'Romaneio ' || e.chave || ' possui envio ao sistema de monitoramento de resultado desconhecido ('
                             || e.operacao || ').'
                   END
              FROM norda_ven.envio_monitoramento e
             WHERE e.objeto = 'ROMANEIO'
               AND e.chave = ANY (v_romaneios)
           ) m;

    IF v_motivos IS NOT NULL THEN
        UPDATE norda_ven.retorno_roteirizador
           SET inconsistencias = 'A rota não pode ser desfeita.' || E'\r\n' || v_motivos
         WHERE id_retorno_roteirizador = v_retorno;
        RETURN;
    END IF;

    UPDATE norda_ven.pedido p
       SET sequencial_romaneio       = NULL,
           usuario_inclusao_romaneio = NULL,
           data_inclusao_romaneio    = NULL,
           ordem_carregamento        = NULL,
           rota_monitoramento_id     = NULL,
           rota_monitoramento_codigo = NULL,
           rota_monitoramento_poi    = NULL
     WHERE p.sequencial_romaneio = ANY (v_romaneios);

    -- Their fleet expenses go with them (ON DELETE CASCADE).
    DELETE FROM norda_ven.romaneio
     WHERE sequencial_romaneio = ANY (v_romaneios);

    DELETE FROM norda_ven.retorno_roteirizador_pedido
     WHERE id_retorno_roteirizador = v_retorno;

    DELETE FROM norda_ven.retorno_roteirizador
     WHERE id_retorno_roteirizador = v_retorno;
END;
$$;
