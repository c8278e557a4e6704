-- Routines the order lists call per row, made inlinable so the planner folds them into the
-- statement instead of running a separate SQL function call for every row.

-- The digits of a text, in order; null when the text holds no digit. Same body as before, no
-- longer STRICT: a strict SQL function whose body uses nullif cannot be inlined. A null text still
-- gives null (regexp_replace of null is null).
CREATE OR REPLACE FUNCTION norda.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE AS $$
    SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- The entity's telephone as a one-row table (no row when it has none): of the given kind when
-- p_tipo is set, else of any kind; the main one first, then the oldest. A list joins it LATERAL
-- and the planner inlines it as an index probe; the scalar routine below returns its value.
CREATE OR REPLACE FUNCTION norda_ven.entidade_telefone_principal(p_id_entidade numeric, p_tipo text)
RETURNS TABLE (telefone text)
LANGUAGE sql STABLE AS $$
    SELECT CAST(t.telefone AS text)
      FROM norda_ven.entidade_telefone t
     WHERE t.id_entidade = p_id_entidade
       AND (p_tipo IS NULL OR t.tipo = p_tipo)
     ORDER BY t.principal DESC, t.id_entidade_telefone
     LIMIT 1
$$;

CREATE OR REPLACE FUNCTION norda_ven.pkg_entidade_telefone_entidade(p_id_entidade numeric, p_tipo text)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT t.telefone FROM norda_ven.entidade_telefone_principal(p_id_entidade, p_tipo) t
$$;

-- The blocked list reads only the company's orders blocked at SEFAZ (a few percent of them)
-- instead of all its orders of the period.
CREATE INDEX IF NOT EXISTS ix_pedido_empresa_bloqueado
    ON norda_ven.pedido (codigo_empresa) WHERE situacao_sintegra = 'B';
