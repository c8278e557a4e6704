-- When an order was registered as sent: norda_ven.pedido_integracao.data_envio, the time of the
-- transaction that registered the row or last wrote its state (a first export, a re-send, a
-- monitoring registration). The statements that register orders need not name the column: a new row
-- takes the default, and a row whose state is written again takes the trigger's time. A statement
-- that only renames the row's file (the file took another name at placement) keeps the date, as
-- does one that sets data_envio itself. Rows registered before the column existed have none.
ALTER TABLE norda_ven.pedido_integracao ADD COLUMN data_envio timestamp(0);
ALTER TABLE norda_ven.pedido_integracao ALTER COLUMN data_envio SET DEFAULT localtimestamp(0);

CREATE OR REPLACE FUNCTION norda_ven.pedido_integracao_data_envio() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.data_envio IS NOT DISTINCT FROM OLD.data_envio THEN
        NEW.data_envio := localtimestamp(0);
    END IF;
    RETURN NEW;
END;
$$;

CREATE TRIGGER pedido_integracao_data_envio
    BEFORE UPDATE OF situacao_integracao ON norda_ven.pedido_integracao
    FOR EACH ROW EXECUTE FUNCTION norda_ven.pedido_integracao_data_envio();
