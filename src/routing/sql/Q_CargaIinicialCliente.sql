-- Clients of the company's orders not cancelled whose billing date (company period filter "F") or
-- issue date (any other filter) lies in the period; the client to deliver to when the order names
-- one. One row per delivery place of the client with the place's address, or one row with the
-- client's own address when it has none; rows with a foreign address (state "EX") are left out.
-- The coordinates are a pair: the client's when it has both, else the place's when it has both,
-- else the client's. Columns as the export's client rows (qryRemessaCliente), ordered by name.
WITH clientes AS (
    SELECT DISTINCT coalesce(p.codigo_cliente_remessa, p.codigo_cliente) AS codigo_cliente
      FROM norda_ven.pedido p
      JOIN norda_ven.parametros par ON par.codigo_empresa = p.codigo_empresa
     WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)
       AND p.situacao <> 'C'
       AND CASE WHEN par.roteirizar_pedidos_filtro = 'F' THEN p.data_faturamento ELSE p.data_emissao END
           BETWEEN CAST(:DATA_FATURAMENTO_INICIAL AS date) AND CAST(:DATA_FATURAMENTO_FINAL AS date)
),
endereco AS (
    SELECT cli.codigo_cliente,
           le.sequencial_local_entrega,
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
           CASE WHEN NOT coord.do_cliente AND coord.do_local THEN le.latitude ELSE cli.latitude END AS latitude,
           CASE WHEN NOT coord.do_cliente AND coord.do_local THEN le.longitude ELSE cli.longitude END AS longitude
      FROM clientes c
      JOIN norda_fin.cliente cli ON cli.codigo_cliente = c.codigo_cliente
      LEFT JOIN norda_fin.local_entrega le ON le.codigo_cliente = cli.codigo_cliente
     CROSS JOIN LATERAL (
           SELECT le.endereco, le.numero, le.bairro, le.cidade, le.uf, le.cep
            WHERE le.sequencial_local_entrega IS NOT NULL
           UNION ALL
           SELECT cli.endereco, cli.numero, cli.bairro, cli.cidade, cli.uf, cli.cep
            WHERE le.sequencial_local_entrega IS NULL
           ) ende
     CROSS JOIN LATERAL (
           SELECT nullif(trim(cli.latitude), '') IS NOT NULL AND nullif(trim(cli.longitude), '') IS NOT NULL
                      AS do_cliente,
                  nullif(trim(le.latitude), '') IS NOT NULL AND nullif(trim(le.longitude), '') IS NOT NULL
                      AS do_local
           ) coord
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
       substr(norda.so_numero(e.cep), 1, 10) AS cep,
       substr(tc.codigo, 1, 5) AS canal,
       CASE WHEN e.situacao = 'A' THEN '0' ELSE '1' END AS situacao,
       substr(e.latitude, 1, 10) AS latitude,
       substr(e.longitude, 1, 10) AS longitude,
       '0000' AS hora_inicial,
       '0000' AS hora_final,
       substr(translate(e.cgc, './-', ''), 1, 14) AS cnpj
  FROM endereco e
  LEFT JOIN norda_fin.tipo_cadastro tc ON tc.id_tipo_cadastro = e.id_tipo_cadastro
 WHERE upper(coalesce(e.uf, '')) <> 'EX'
 ORDER BY 2, e.codigo_cliente, e.sequencial_local_entrega
