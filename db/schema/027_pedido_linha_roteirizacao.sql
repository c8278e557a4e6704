-- The pending routing list kept as rows: norda_ven.pedido_linha_roteirizacao holds one row per
-- order. pendente says whether the order belongs to the pending list by everything that does not
-- depend on the company's sales parameters or on the register of sent orders: closed, status not
-- C/R, not blocked at SEFAZ, with a client whose state is registered, a representative, an order
-- category and at least one unlabelled item. A pending order's row carries the list's columns
-- (the order's, its client's or delivery place's, the per-order totals of its items); the other
-- orders' rows carry only the key. The list statement filters the rows by the company's routed
-- status and filter date, which it reads from norda_ven.parametros, and leaves out the orders
-- registered as sent: an export registers thousands of orders at once and writes no list row.
--
-- The rows never drift from the tables they are computed from: every statement that writes one
-- of those tables recomputes, before it ends, the rows of the orders it touched, through one
-- routine (pedido_linha_roteirizacao_atualiza) and one computation
-- (pedido_linha_roteirizacao_calculada). The routine first locks the orders' rows in key order
-- and computes in a later statement, so under READ COMMITTED it sees every write committed by a
-- session that held those rows before; it always writes each row it recomputes, so a REPEATABLE
-- READ or SERIALIZABLE transaction whose snapshot misses such a write fails with a serialization
-- error instead of storing a stale row. A statement that makes orders show register rows (an item
-- of a product, an order given a client, a client given a region) holds those rows FOR SHARE
-- before its orders' rows, and a change of a register row holds the row itself before it looks up
-- its orders: of two sessions touching the same register row, the second waits for the first and
-- then looks up or computes with a fresh snapshot. A register change made in REPEATABLE READ looks
-- its orders up in its old snapshot and can miss an order another session has just pointed at
-- that row: register writes are meant to run in READ COMMITTED, the suite's and the module's
-- level.

CREATE TABLE norda_ven.pedido_linha_roteirizacao (
    sequencial_pedido       integer      PRIMARY KEY REFERENCES norda_ven.pedido ON DELETE CASCADE ON UPDATE CASCADE,
    pendente                boolean      NOT NULL,
    codigo_empresa          integer,
    situacao                varchar(1),
    situacao_sintegra       varchar(1),
    data_emissao            date,
    data_entrega            date,
    data_faturamento        date,
    sequencial_romaneio     integer,
    observacao_pedido       text,
    tempo_servico           integer,
    total_qtde              numeric,
    total_peso              numeric,
    valor_total             numeric,
    codigo_cliente          integer,
    razao_social            varchar(100),
    nome_fantazia           varchar(60),
    cgc                     varchar(18),
    tipo_pessoa             varchar(1),
    inscricao_estadual      varchar(20),
    e_mail                  varchar(100),
    contato                 varchar(60),
    id_integracao_ravex     integer,
    endereco                text,
    numero                  varchar,
    bairro                  varchar,
    cidade                  varchar,
    uf                      varchar,
    estado                  varchar,
    cep                     text,
    telefone                text,
    sequencial_regiao_venda integer,
    nome                    varchar(60),
    representante           varchar(60),
    codigo_representante    integer,
    consulta_sefaz          integer,
    descricao_tipo_cliente  varchar(60)
);
CREATE INDEX ix_pedido_linha_roteirizacao_emissao
    ON norda_ven.pedido_linha_roteirizacao (codigo_empresa, data_emissao) WHERE pendente;
CREATE INDEX ix_pedido_linha_roteirizacao_faturamento
    ON norda_ven.pedido_linha_roteirizacao (codigo_empresa, data_faturamento) WHERE pendente;
CREATE INDEX ix_pedido_linha_roteirizacao_entrega
    ON norda_ven.pedido_linha_roteirizacao (codigo_empresa, data_entrega) WHERE pendente;

-- Ways from a changed register row to the orders that show it.
CREATE INDEX IF NOT EXISTS ix_item_pedido_produto ON norda_ven.item_pedido (sequencial_produto);
CREATE INDEX IF NOT EXISTS ix_pedido_cliente_entrega
    ON norda_ven.pedido ((coalesce(codigo_cliente_remessa, codigo_cliente)));
CREATE INDEX IF NOT EXISTS ix_pedido_local_entrega
    ON norda_ven.pedido (sequencial_local_entrega) WHERE sequencial_local_entrega IS NOT NULL;
CREATE INDEX IF NOT EXISTS ix_cliente_entidade ON norda_fin.cliente (id_entidade);

-- The rows the given orders must have now (orders that do not exist give none).
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_calculada(p_pedidos integer[])
RETURNS SETOF norda_ven.pedido_linha_roteirizacao
LANGUAGE sql STABLE AS $$
WITH pedidos AS MATERIALIZED (
    SELECT p.*,
           p.fechado = 1
           AND p.situacao NOT IN ('C', 'R')
           AND coalesce(p.situacao_sintegra, 'N') <> 'B' AS candidato
      FROM norda_ven.pedido p
     WHERE p.sequencial_pedido = ANY (p_pedidos)
),
itens AS (
    SELECT i.sequencial_pedido,
           coalesce(sum(norda_ven.item_volumes(i.expedido = 1, i, pr)), 0) AS total_qtde,
           coalesce(sum(norda_ven.item_peso(i, pr)), 0) AS total_peso,
           sum(coalesce(round(norda_ven.item_valor(i, pr), 2), 0)) AS valor_total
      FROM norda_ven.item_pedido i
      JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     WHERE i.sequencial_pedido = ANY (ARRAY(SELECT c.sequencial_pedido FROM pedidos c WHERE c.candidato))
     GROUP BY i.sequencial_pedido
    HAVING bool_or(i.rotulo IS NULL)
),
linhas AS (
    SELECT p.sequencial_pedido,
           p.codigo_empresa,
           p.situacao,
           p.situacao_sintegra,
           p.data_emissao,
           p.data_entrega,
           p.data_faturamento,
           p.sequencial_romaneio,
           substr(coalesce(p.observacao, cli.nome_fantazia), 1, 20) AS observacao_pedido,
           coalesce(p.hora_final - p.hora_inicial, 20) AS tempo_servico,
           it.total_qtde,
           it.total_peso,
           it.valor_total,
           cli.codigo_cliente,
           cli.razao_social,
           cli.nome_fantazia,
           cli.cgc,
           cli.tipo_pessoa,
           cli.inscricao_estadual,
           cli.e_mail,
           cli.contato,
           cli.id_integracao_ravex,
           nullif(CASE WHEN le.sequencial_local_entrega IS NULL THEN concat(cli.endereco, ', ' || cli.numero) ELSE concat(le.endereco, ', ' || le.numero) END, '') AS endereco,
           coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.numero ELSE le.numero END, '0') AS numero,
           coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.bairro ELSE le.bairro END, ' ') AS bairro,
           coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.cidade ELSE le.cidade END, ' ') AS cidade,
           coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.uf ELSE le.uf END, ' ') AS uf,
           coalesce(CASE WHEN le.sequencial_local_entrega IS NULL THEN est.nome ELSE est_le.nome END, ' ') AS estado,
           substr(norda.so_numero(CASE WHEN le.sequencial_local_entrega IS NULL THEN cli.cep ELSE le.cep END), 1, 10) AS cep,
           substr(norda.so_numero(tel.telefone), 1, 20) AS telefone,
           rv.sequencial_regiao_venda,
           rv.nome,
           rep.nome_fantasia AS representante,
           rep.codigo_representante,
           coalesce(cat.consulta_sit_cliente_sefaz, 0) AS consulta_sefaz,
           tc.descricao AS descricao_tipo_cliente
      FROM pedidos p
      JOIN itens it ON it.sequencial_pedido = p.sequencial_pedido
      JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
      JOIN norda_mat.estado est ON est.uf = cli.uf
      LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
      LEFT JOIN norda_mat.estado est_le ON est_le.uf = le.uf
      LEFT JOIN norda_fin.regiao_venda rv ON rv.sequencial_regiao_venda = cli.sequencial_regiao_venda
      JOIN norda_fin.representante rep ON rep.codigo_representante = p.codigo_representante
      JOIN norda_ven.categoria_pedido cat ON cat.codigo_categoria_pedido = p.codigo_categoria_pedido
      LEFT JOIN norda_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = cli.sequencial_tipo_cliente
      LEFT JOIN LATERAL norda_ven.entidade_telefone_principal(cli.id_entidade, NULL) tel ON true
     WHERE p.candidato
)
SELECT p.sequencial_pedido, l.sequencial_pedido IS NOT NULL,
       l.codigo_empresa, l.situacao, l.situacao_sintegra, l.data_emissao, l.data_entrega,
       l.data_faturamento, l.sequencial_romaneio, l.observacao_pedido, l.tempo_servico,
       l.total_qtde, l.total_peso, l.valor_total, l.codigo_cliente, l.razao_social,
       l.nome_fantazia, l.cgc, l.tipo_pessoa, l.inscricao_estadual, l.e_mail, l.contato,
       l.id_integracao_ravex, l.endereco, l.numero, l.bairro, l.cidade, l.uf, l.estado, l.cep,
       l.telefone, l.sequencial_regiao_venda, l.nome, l.representante, l.codigo_representante,
       l.consulta_sefaz, l.descricao_tipo_cliente
  FROM pedidos p
  LEFT JOIN linhas l ON l.sequencial_pedido = p.sequencial_pedido
$$;

-- Recomputes the stored rows of the given orders: locks the rows in key order, then writes every
-- one of them from a fresh computation. It runs with its owner's rights, so a suite role that may
-- write orders or registers needs no right on the rows. Its statements find their rows by key;
-- random_page_cost as for storage without seek time keeps the planner on the key indexes for a
-- few thousand orders (at the default it reads whole tables from about a thousand on).
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_atualiza(p_pedidos integer[])
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    SET random_page_cost = 1.1 AS $$
BEGIN
    IF coalesce(cardinality(p_pedidos), 0) = 0 THEN
        RETURN;
    END IF;
    PERFORM 1
       FROM norda_ven.pedido_linha_roteirizacao l
      WHERE l.sequencial_pedido = ANY (p_pedidos)
      ORDER BY l.sequencial_pedido
        FOR UPDATE;
    UPDATE norda_ven.pedido_linha_roteirizacao l
       SET (pendente, codigo_empresa, situacao, situacao_sintegra, data_emissao, data_entrega,
            data_faturamento, sequencial_romaneio, observacao_pedido, tempo_servico, total_qtde,
            total_peso, valor_total, codigo_cliente, razao_social, nome_fantazia, cgc, tipo_pessoa,
            inscricao_estadual, e_mail, contato, id_integracao_ravex, endereco, numero, bairro,
            cidade, uf, estado, cep, telefone, sequencial_regiao_venda, nome, representante,
            codigo_representante, consulta_sefaz, descricao_tipo_cliente)
         = (c.pendente, c.codigo_empresa, c.situacao, c.situacao_sintegra, c.data_emissao, c.data_entrega,
            c.data_faturamento, c.sequencial_romaneio, c.observacao_pedido, c.tempo_servico, c.total_qtde,
            c.total_peso, c.valor_total, c.codigo_cliente, c.razao_social, c.nome_fantazia, c.cgc, c.tipo_pessoa,
            c.inscricao_estadual, c.e_mail, c.contato, c.id_integracao_ravex, c.endereco, c.numero, c.bairro,
            c.cidade, c.uf, c.estado, c.cep, c.telefone, c.sequencial_regiao_venda, c.nome, c.representante,
            c.codigo_representante, c.consulta_sefaz, c.descricao_tipo_cliente)
      FROM norda_ven.pedido_linha_roteirizacao_calculada(p_pedidos) c
     WHERE l.sequencial_pedido = c.sequencial_pedido;
END;
$$;

-- Gives the given orders a row where they have none (a new order), not yet pending.
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_cria(p_pedidos integer[]) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    INSERT INTO norda_ven.pedido_linha_roteirizacao (sequencial_pedido, pendente)
    SELECT p.sequencial_pedido, false
      FROM norda_ven.pedido p
     WHERE p.sequencial_pedido = ANY (p_pedidos)
     ORDER BY p.sequencial_pedido
        ON CONFLICT (sequencial_pedido) DO NOTHING
$$;

-- Every order's row, recomputed (a TRUNCATE of a table the rows read, or of the rows).
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_atualiza_todas() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_pedidos integer[] := ARRAY(SELECT p.sequencial_pedido FROM norda_ven.pedido p);
BEGIN
    PERFORM norda_ven.pedido_linha_roteirizacao_cria(v_pedidos);
    PERFORM norda_ven.pedido_linha_roteirizacao_atualiza(v_pedidos);
    RETURN NULL;
END;
$$;

-- The orders whose rows show the given rows of a table the rows read: an item's order; the orders
-- of a product's items; the orders of a delivery place, representative or category; the orders of
-- a client (as the client or as the delivery client), and of the clients of a sales region, client
-- type or entity (its telephones); the orders of the clients and delivery places in a state.
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_pedidos_de(p_tabela text, p_chaves text[])
RETURNS integer[]
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_clientes integer[];
BEGIN
    CASE p_tabela
    WHEN 'item_pedido' THEN
        RETURN CAST(p_chaves AS integer[]);
    WHEN 'produto' THEN
        RETURN ARRAY(SELECT DISTINCT i.sequencial_pedido FROM norda_ven.item_pedido i
                      WHERE i.sequencial_produto = ANY (CAST(p_chaves AS integer[])));
    WHEN 'local_entrega' THEN
        RETURN ARRAY(SELECT p.sequencial_pedido FROM norda_ven.pedido p
                      WHERE p.sequencial_local_entrega = ANY (CAST(p_chaves AS integer[])));
    WHEN 'representante' THEN
        RETURN ARRAY(SELECT p.sequencial_pedido FROM norda_ven.pedido p
                      WHERE p.codigo_representante = ANY (CAST(p_chaves AS integer[])));
    WHEN 'categoria_pedido' THEN
        RETURN ARRAY(SELECT p.sequencial_pedido FROM norda_ven.pedido p
                      WHERE p.codigo_categoria_pedido = ANY (CAST(p_chaves AS integer[])));
    WHEN 'estado' THEN
        RETURN ARRAY(SELECT p.sequencial_pedido
                       FROM norda_ven.pedido p
                       JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
                       LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
                      WHERE cli.uf = ANY (p_chaves) OR le.uf = ANY (p_chaves));
    WHEN 'cliente' THEN
        v_clientes := CAST(p_chaves AS integer[]);
    WHEN 'regiao_venda' THEN
        v_clientes := ARRAY(SELECT cli.codigo_cliente FROM norda_fin.cliente cli
                             WHERE cli.sequencial_regiao_venda = ANY (CAST(p_chaves AS integer[])));
    WHEN 'tipo_cliente' THEN
        v_clientes := ARRAY(SELECT cli.codigo_cliente FROM norda_fin.cliente cli
                             WHERE cli.sequencial_tipo_cliente = ANY (CAST(p_chaves AS integer[])));
    WHEN 'entidade_telefone' THEN
        v_clientes := ARRAY(SELECT cli.codigo_cliente FROM norda_fin.cliente cli
                             WHERE cli.id_entidade = ANY (CAST(p_chaves AS integer[])));
    END CASE;
    RETURN ARRAY(SELECT p.sequencial_pedido FROM norda_ven.pedido p
                  WHERE coalesce(p.codigo_cliente_remessa, p.codigo_cliente) = ANY (v_clientes));
END;
$$;

-- The register rows an order's row is computed from are held FOR SHARE before the order's row is
-- locked and computed: a write of one of them (which holds the row itself) waits for this
-- transaction, or this one waits for it, and whichever comes second looks its orders up or
-- computes with a fresh snapshot. A state is held by a shared transaction advisory lock on its uf
-- (a state not registered yet has no row to lock); the state trigger takes it exclusively, and the
-- telephone trigger takes its entities FOR NO KEY UPDATE, before they look up their orders. Only
-- sessions that touch the same register row wait for each other.
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_trava_ufs(p_ufs text[]) RETURNS void
LANGUAGE sql AS $$
    SELECT count(pg_advisory_xact_lock_shared(hashtext('norda_mat.estado'), hashtext(u)))
      FROM (SELECT DISTINCT u FROM unnest(p_ufs) u WHERE u IS NOT NULL ORDER BY u) d
$$;

CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_trava_clientes(p_clientes integer[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM 1 FROM norda_fin.regiao_venda r
      WHERE r.sequencial_regiao_venda IN (SELECT c.sequencial_regiao_venda FROM norda_fin.cliente c WHERE c.codigo_cliente = ANY (p_clientes))
      ORDER BY r.sequencial_regiao_venda FOR SHARE;
    PERFORM 1 FROM norda_fin.tipo_cliente t
      WHERE t.sequencial_tipo_cliente IN (SELECT c.sequencial_tipo_cliente FROM norda_fin.cliente c WHERE c.codigo_cliente = ANY (p_clientes))
      ORDER BY t.sequencial_tipo_cliente FOR SHARE;
    PERFORM 1 FROM norda_ven.entidade e
      WHERE e.id_entidade IN (SELECT c.id_entidade FROM norda_fin.cliente c WHERE c.codigo_cliente = ANY (p_clientes))
      ORDER BY e.id_entidade FOR SHARE;
    PERFORM norda_ven.pedido_linha_roteirizacao_trava_ufs(ARRAY(
        SELECT c.uf FROM norda_fin.cliente c WHERE c.codigo_cliente = ANY (p_clientes)));
END;
$$;

CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_trava_pedidos(p_pedidos integer[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_clientes integer[] := ARRAY(SELECT DISTINCT coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
                                    FROM norda_ven.pedido p WHERE p.sequencial_pedido = ANY (p_pedidos));
BEGIN
    IF coalesce(cardinality(p_pedidos), 0) = 0 THEN
        RETURN;
    END IF;
    PERFORM 1 FROM norda_fin.cliente c WHERE c.codigo_cliente = ANY (v_clientes) ORDER BY c.codigo_cliente FOR SHARE;
    PERFORM 1 FROM norda_fin.local_entrega l
      WHERE l.sequencial_local_entrega IN (SELECT p.sequencial_local_entrega FROM norda_ven.pedido p WHERE p.sequencial_pedido = ANY (p_pedidos))
      ORDER BY l.sequencial_local_entrega FOR SHARE;
    PERFORM 1 FROM norda_fin.representante r
      WHERE r.codigo_representante IN (SELECT p.codigo_representante FROM norda_ven.pedido p WHERE p.sequencial_pedido = ANY (p_pedidos))
      ORDER BY r.codigo_representante FOR SHARE;
    PERFORM 1 FROM norda_ven.categoria_pedido k
      WHERE k.codigo_categoria_pedido IN (SELECT p.codigo_categoria_pedido FROM norda_ven.pedido p WHERE p.sequencial_pedido = ANY (p_pedidos))
      ORDER BY k.codigo_categoria_pedido FOR SHARE;
    PERFORM norda_ven.pedido_linha_roteirizacao_trava_clientes(v_clientes);
    PERFORM norda_ven.pedido_linha_roteirizacao_trava_ufs(ARRAY(
        SELECT l.uf FROM norda_fin.local_entrega l
         WHERE l.sequencial_local_entrega IN (SELECT p.sequencial_local_entrega FROM norda_ven.pedido p WHERE p.sequencial_pedido = ANY (p_pedidos))));
END;
$$;

-- The register side of those locks, taken before the orders are looked up.
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_trava_cadastro(p_tabela text, p_chaves text[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    CASE p_tabela
    WHEN 'item_pedido' THEN
        PERFORM 1 FROM norda_ven.produto pr
          WHERE pr.sequencial_produto IN (SELECT i.sequencial_produto FROM norda_ven.item_pedido i
                                           WHERE i.sequencial_pedido = ANY (CAST(p_chaves AS integer[])))
          ORDER BY pr.sequencial_produto FOR SHARE;
    WHEN 'cliente' THEN
        PERFORM norda_ven.pedido_linha_roteirizacao_trava_clientes(CAST(p_chaves AS integer[]));
    WHEN 'local_entrega' THEN
        PERFORM norda_ven.pedido_linha_roteirizacao_trava_ufs(ARRAY(
            SELECT l.uf FROM norda_fin.local_entrega l WHERE l.sequencial_local_entrega = ANY (CAST(p_chaves AS integer[]))));
    WHEN 'estado' THEN
        PERFORM count(pg_advisory_xact_lock(hashtext('norda_mat.estado'), hashtext(u)))
           FROM (SELECT DISTINCT u FROM unnest(p_chaves) u ORDER BY u) d;
    WHEN 'entidade_telefone' THEN
        PERFORM 1 FROM norda_ven.entidade e WHERE e.id_entidade = ANY (CAST(p_chaves AS integer[]))
          ORDER BY e.id_entidade FOR NO KEY UPDATE;
    ELSE
        NULL;
    END CASE;
END;
$$;

-- The statement trigger of every table the rows read but the orders: it collects, from the
-- statement's old and new rows, the keys (first argument) of the rows written: all of them for an
-- insert or a delete, for an update those whose columns the rows read (second argument) differ
-- (EXCEPT both ways, so a changed key counts on both sides). A write that leaves those columns
-- alone (the route import's client coordinates) recomputes nothing. Set operations only: the
-- planner knows nothing of a statement's row sets and would join them row by row. The register
-- rows the write concerns are then held (pedido_linha_roteirizacao_trava_cadastro) before its
-- orders are looked up and recomputed.
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_chaves text[];
BEGIN
    IF TG_OP = 'INSERT' THEN
        EXECUTE format('SELECT array_agg(DISTINCT CAST(%I AS text)) FROM novos', TG_ARGV[0]) INTO v_chaves;
    ELSIF TG_OP = 'DELETE' THEN
        EXECUTE format('SELECT array_agg(DISTINCT CAST(%I AS text)) FROM antigos', TG_ARGV[0]) INTO v_chaves;
    ELSE
        EXECUTE format('SELECT array_agg(DISTINCT CAST(d.%1$I AS text))'
                       '  FROM ((SELECT %2$s FROM novos EXCEPT SELECT %2$s FROM antigos)'
                       '        UNION ALL'
                       '        (SELECT %2$s FROM antigos EXCEPT SELECT %2$s FROM novos)) d',
                       TG_ARGV[0], TG_ARGV[1]) INTO v_chaves;
    END IF;
    IF coalesce(cardinality(v_chaves), 0) = 0 THEN
        RETURN NULL;
    END IF;
    PERFORM norda_ven.pedido_linha_roteirizacao_trava_cadastro(TG_TABLE_NAME, v_chaves);
    PERFORM norda_ven.pedido_linha_roteirizacao_atualiza(norda_ven.pedido_linha_roteirizacao_pedidos_de(TG_TABLE_NAME, v_chaves));
    RETURN NULL;
END;
$$;

-- An order's load alone changed (a route import, an undo: thousands of orders at once): the
-- column is copied from the order into the rows instead of recomputing them. Locked in key order
-- and written to every row like a recomputation (a row not pending keeps no load).
CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_carga(p_pedidos integer[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
    SET random_page_cost = 1.1 AS $$
BEGIN
    IF coalesce(cardinality(p_pedidos), 0) = 0 THEN
        RETURN;
    END IF;
    PERFORM 1
       FROM norda_ven.pedido_linha_roteirizacao l
      WHERE l.sequencial_pedido = ANY (p_pedidos)
      ORDER BY l.sequencial_pedido
        FOR UPDATE;
    UPDATE norda_ven.pedido_linha_roteirizacao l
       SET sequencial_romaneio = CASE WHEN l.pendente THEN p.sequencial_romaneio END
      FROM norda_ven.pedido p
     WHERE p.sequencial_pedido = l.sequencial_pedido
       AND p.sequencial_pedido = ANY (p_pedidos)
       AND l.sequencial_pedido = ANY (p_pedidos);
END;
$$;

CREATE FUNCTION norda_ven.pedido_linha_roteirizacao_pedido() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_pedidos integer[];
BEGIN
    IF TG_OP = 'INSERT' THEN
        v_pedidos := ARRAY(SELECT n.sequencial_pedido FROM novos n);
        PERFORM norda_ven.pedido_linha_roteirizacao_trava_pedidos(v_pedidos);
        PERFORM norda_ven.pedido_linha_roteirizacao_cria(v_pedidos);
        PERFORM norda_ven.pedido_linha_roteirizacao_atualiza(v_pedidos);
        RETURN NULL;
    END IF;
    -- Orders whose shown columns other than the load changed (a new key counts on both sides).
    v_pedidos := ARRAY(
        SELECT DISTINCT d.sequencial_pedido
          FROM ((SELECT sequencial_pedido, codigo_empresa, codigo_cliente, codigo_cliente_remessa,
                              sequencial_local_entrega, codigo_representante, codigo_categoria_pedido,
                              situacao, situacao_sintegra, fechado, data_emissao, data_entrega,
                              data_faturamento, hora_inicial, hora_final, observacao FROM novos
                 EXCEPT
                 SELECT sequencial_pedido, codigo_empresa, codigo_cliente, codigo_cliente_remessa,
                              sequencial_local_entrega, codigo_representante, codigo_categoria_pedido,
                              situacao, situacao_sintegra, fechado, data_emissao, data_entrega,
                              data_faturamento, hora_inicial, hora_final, observacao FROM antigos)
                UNION ALL
                (SELECT sequencial_pedido, codigo_empresa, codigo_cliente, codigo_cliente_remessa,
                              sequencial_local_entrega, codigo_representante, codigo_categoria_pedido,
                              situacao, situacao_sintegra, fechado, data_emissao, data_entrega,
                              data_faturamento, hora_inicial, hora_final, observacao FROM antigos
                 EXCEPT
                 SELECT sequencial_pedido, codigo_empresa, codigo_cliente, codigo_cliente_remessa,
                              sequencial_local_entrega, codigo_representante, codigo_categoria_pedido,
                              situacao, situacao_sintegra, fechado, data_emissao, data_entrega,
                              data_faturamento, hora_inicial, hora_final, observacao FROM novos)) d);
    PERFORM norda_ven.pedido_linha_roteirizacao_trava_pedidos(v_pedidos);
    PERFORM norda_ven.pedido_linha_roteirizacao_atualiza(v_pedidos);
    -- The others whose load changed. Set operations only: the planner knows nothing of the
    -- statement's row sets and would join them row by row.
    PERFORM norda_ven.pedido_linha_roteirizacao_carga(ARRAY(
        SELECT c.sequencial_pedido
          FROM (SELECT sequencial_pedido, sequencial_romaneio FROM novos
                EXCEPT
                SELECT sequencial_pedido, sequencial_romaneio FROM antigos) c
        EXCEPT
        SELECT unnest(v_pedidos)));
    RETURN NULL;
END;
$$;

-- Triggers: INSERT, UPDATE and DELETE where a row of that kind can change an order's row; rows
-- of the other registers are referenced by key, so they cannot be removed while an order shows
-- them and a new one is shown by no order yet.
CREATE TRIGGER pedido_linha_roteirizacao_item_i AFTER INSERT ON norda_ven.item_pedido
    REFERENCING NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('sequencial_pedido', 'sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_expedido, quantidade_peso, peso_medio_estoque, expedido, modo_embarque, valor_unitario, rotulo');
CREATE TRIGGER pedido_linha_roteirizacao_item_u AFTER UPDATE ON norda_ven.item_pedido
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('sequencial_pedido', 'sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_expedido, quantidade_peso, peso_medio_estoque, expedido, modo_embarque, valor_unitario, rotulo');
CREATE TRIGGER pedido_linha_roteirizacao_item_d AFTER DELETE ON norda_ven.item_pedido
    REFERENCING OLD TABLE AS antigos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('sequencial_pedido', 'sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_expedido, quantidade_peso, peso_medio_estoque, expedido, modo_embarque, valor_unitario, rotulo');
CREATE TRIGGER pedido_linha_roteirizacao_item_t AFTER TRUNCATE ON norda_ven.item_pedido
    FOR EACH STATEMENT EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_atualiza_todas();

CREATE TRIGGER pedido_linha_roteirizacao_pedido_i AFTER INSERT ON norda_ven.pedido
    REFERENCING NEW TABLE AS novos FOR EACH STATEMENT EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_pedido();
CREATE TRIGGER pedido_linha_roteirizacao_pedido_u AFTER UPDATE ON norda_ven.pedido
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_pedido();

CREATE TRIGGER pedido_linha_roteirizacao_cliente_u AFTER UPDATE ON norda_fin.cliente
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('codigo_cliente', 'codigo_cliente, razao_social, nome_fantazia, cgc, tipo_pessoa, inscricao_estadual, e_mail, contato, id_entidade, id_integracao_ravex, endereco, numero, bairro, cidade, uf, cep, sequencial_regiao_venda, sequencial_tipo_cliente');
CREATE TRIGGER pedido_linha_roteirizacao_local_entrega_u AFTER UPDATE ON norda_fin.local_entrega
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('sequencial_local_entrega', 'sequencial_local_entrega, endereco, numero, bairro, cidade, uf, cep');
CREATE TRIGGER pedido_linha_roteirizacao_produto_u AFTER UPDATE ON norda_ven.produto
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('sequencial_produto', 'sequencial_produto, tipo_unidade_medida, codigo_unidade_medida, codigo_unidade_peso, peso_liquido');
CREATE TRIGGER pedido_linha_roteirizacao_regiao_venda_u AFTER UPDATE ON norda_fin.regiao_venda
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('sequencial_regiao_venda', 'sequencial_regiao_venda, nome');
CREATE TRIGGER pedido_linha_roteirizacao_tipo_cliente_u AFTER UPDATE ON norda_fin.tipo_cliente
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('sequencial_tipo_cliente', 'sequencial_tipo_cliente, descricao');
CREATE TRIGGER pedido_linha_roteirizacao_representante_u AFTER UPDATE ON norda_fin.representante
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('codigo_representante', 'codigo_representante, nome_fantasia');
CREATE TRIGGER pedido_linha_roteirizacao_categoria_u AFTER UPDATE ON norda_ven.categoria_pedido
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('codigo_categoria_pedido', 'codigo_categoria_pedido, consulta_sit_cliente_sefaz');

CREATE TRIGGER pedido_linha_roteirizacao_estado_i AFTER INSERT ON norda_mat.estado
    REFERENCING NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('uf', 'uf, nome');
CREATE TRIGGER pedido_linha_roteirizacao_estado_u AFTER UPDATE ON norda_mat.estado
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('uf', 'uf, nome');
CREATE TRIGGER pedido_linha_roteirizacao_estado_d AFTER DELETE ON norda_mat.estado
    REFERENCING OLD TABLE AS antigos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('uf', 'uf, nome');
CREATE TRIGGER pedido_linha_roteirizacao_estado_t AFTER TRUNCATE ON norda_mat.estado
    FOR EACH STATEMENT EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_atualiza_todas();

CREATE TRIGGER pedido_linha_roteirizacao_telefone_i AFTER INSERT ON norda_ven.entidade_telefone
    REFERENCING NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('id_entidade', 'id_entidade_telefone, id_entidade, tipo, telefone, principal');
CREATE TRIGGER pedido_linha_roteirizacao_telefone_u AFTER UPDATE ON norda_ven.entidade_telefone
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('id_entidade', 'id_entidade_telefone, id_entidade, tipo, telefone, principal');
CREATE TRIGGER pedido_linha_roteirizacao_telefone_d AFTER DELETE ON norda_ven.entidade_telefone
    REFERENCING OLD TABLE AS antigos FOR EACH STATEMENT
    EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_escrita('id_entidade', 'id_entidade_telefone, id_entidade, tipo, telefone, principal');
CREATE TRIGGER pedido_linha_roteirizacao_telefone_t AFTER TRUNCATE ON norda_ven.entidade_telefone
    FOR EACH STATEMENT EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_atualiza_todas();

-- Emptied by hand or by a TRUNCATE of the orders: every order still there gets its row back.
CREATE TRIGGER pedido_linha_roteirizacao_t AFTER TRUNCATE ON norda_ven.pedido_linha_roteirizacao
    FOR EACH STATEMENT EXECUTE FUNCTION norda_ven.pedido_linha_roteirizacao_atualiza_todas();

-- The rows of the orders there are now.
INSERT INTO norda_ven.pedido_linha_roteirizacao
SELECT * FROM norda_ven.pedido_linha_roteirizacao_calculada(ARRAY(SELECT p.sequencial_pedido FROM norda_ven.pedido p));
