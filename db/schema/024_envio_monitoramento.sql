-- Sends to a monitoring service under way, or whose outcome is unknown: one row per object (an
-- order or vehicle registered at Ravex, a load whose trip is sent, released or cancelled). A
-- session claims the row (estado 'S', with its backend's pid and start) in a statement committed
-- before its first request, and removes it once the outcome is known. A send whose request may
-- have reached the service without a usable answer leaves 'I' (outcome unknown); so does a
-- session that ended while holding 'S' (its backend is gone).
CREATE TABLE IF NOT EXISTS norda_ven.envio_monitoramento (
    objeto        text        NOT NULL CHECK (objeto IN ('PEDIDO', 'ROMANEIO', 'EQUIPAMENTO')),
    chave         bigint      NOT NULL,
    estado        char(1)     NOT NULL CHECK (estado IN ('S', 'I')),
    operacao      text        NOT NULL,
    pid           integer,
    inicio_sessao timestamptz,
    desde         timestamp   NOT NULL DEFAULT now(),
    PRIMARY KEY (objeto, chave)
);
