-- Clients of the company's orders listed under key 1 of the scratch list (the client to deliver
-- to when the order names one), one row per client, ordered by name. The address is that of the
-- client's lowest-numbered listed order whose address is not foreign (state "EX"): the order's
-- delivery place when it has one, else the client's own. A client is left out only when every one
-- of its listed orders goes to a foreign address. The coordinates are a pair: both from the
-- delivery place when it has both, else both from the client.
WITH pedido_endereco AS (
    SELECT coalesce(p.codigo_cliente_remessa, p.codigo_cliente) AS codigo_cliente,
           p.sequencial_pedido,
           le.sequencial_local_entrega,
           CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.uf ELSE cli.uf END AS uf
      FROM norda_ven.pedido p
      JOIN norda_fin.cliente cli ON cli.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
      LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
     WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
       AND p.sequencial_pedido IN (SELECT ci.numero::integer FROM norda.clausula_in ci WHERE ci.chave = 1)
),
cliente_pedido AS (
    SELECT DISTINCT ON (pe.codigo_cliente) pe.codigo_cliente, pe.sequencial_local_entrega
      FROM pedido_endereco pe
     WHERE upper(coalesce(pe.uf, '')) <> 'EX'
     ORDER BY pe.codigo_cliente, pe.sequencial_pedido
),
endereco AS (
    SELECT cli.codigo_cliente,
           cli.razao_social,
           cli.cgc,
           cli.situacao,
           cli.id_tipo_cadastro,
           trim(translate(coalesce(ende.endereco, ''), 'ÇÃÕ', 'CAO')) AS rua,
           trim(coalesce(ende.numero, '')) AS numero,
           ende.bairro,
           ende.cidade,
           ende.uf,
           ende.cep,
           CASE WHEN nullif(trim(le.latitude), '') IS NOT NULL AND nullif(trim(le.longitude), '') IS NOT NULL
                THEN le.latitude ELSE cli.latitude END AS latitude,
           CASE WHEN nullif(trim(le.latitude), '') IS NOT NULL AND nullif(trim(le.longitude), '') IS NOT NULL
                THEN le.longitude ELSE cli.longitude END AS longitude
      FROM cliente_pedido cp
      JOIN norda_fin.cliente cli ON cli.codigo_cliente = cp.codigo_cliente
      LEFT JOIN norda_fin.local_entrega le ON le.sequencial_local_entrega = cp.sequencial_local_entrega
     CROSS JOIN LATERAL (
           SELECT le.endereco, le.numero, le.bairro, le.cidade, le.uf, le.cep
            WHERE le.sequencial_local_entrega IS NOT NULL
           UNION ALL
           SELECT cli.endereco, cli.numero, cli.bairro, cli.cidade, cli.uf, cli.cep
            WHERE le.sequencial_local_entrega IS NULL
           ) ende
)
SELECT e.codigo_cliente::text AS codigo_cliente,
       substr(translate(e.razao_social, 'ÇÃÕ', 'CAO'), 1, 30) AS razao_social,
       -- A street too long for 50 characters with its number loses its end, never the number.
       CASE WHEN length(e.rua) + 1 + length(e.numero) > 50
            THEN substr(e.rua, 1, greatest(length(substr(e.rua, 1, 49)) - length(e.numero), 0))
            ELSE e.rua
       END || ',' || e.numero AS endereco,
       substr(e.cidade, 1, 30) AS municipio,
       substr(e.bairro, 1, 30) AS bairro,
       e.uf AS estado,
       norda.so_numero(e.cep) AS cep,
       substr(tc.codigo, 1, 5) AS canal,
       CASE WHEN e.situacao = 'A' THEN '0' ELSE '1' END AS situacao,
       substr(e.latitude, 1, 10) AS latitude,
       substr(e.longitude, 1, 10) AS longitude,
       '0000' AS hora_inicial,
       '0000' AS hora_final,
       substr(translate(e.cgc, './-', ''), 1, 14) AS cnpj
  FROM endereco e
  LEFT JOIN norda_fin.tipo_cadastro tc ON tc.id_tipo_cadastro = e.id_tipo_cadastro
 ORDER BY 2, e.codigo_cliente
