-- The delivery coordinates of placed orders: to the order's delivery place when it has one, else to
-- the client the return names, when that client exists. COORDENADAS is a JSON array of {"ordem",
-- "sequencial_pedido", "codigo_cliente", "latitude", "longitude"} in return order; when several
-- orders name the same place or client, the last one's coordinates stay. Blank texts are null.
-- Each of the two writes locks its rows in key order before it writes them (the clients, then the
-- places: a WITH write nobody reads runs after the main statement), so two imports writing the same
-- ones wait for each other instead of locking them in whatever order a plan takes.
WITH c AS (
    SELECT c.ordem, c.codigo_cliente, nullif(c.latitude, '') AS latitude, nullif(c.longitude, '') AS longitude,
           p.sequencial_local_entrega
      FROM json_to_recordset(CAST(:COORDENADAS AS json))
           AS c(ordem integer, sequencial_pedido integer, codigo_cliente numeric, latitude varchar,
                longitude varchar)
      JOIN norda_ven.pedido p ON p.sequencial_pedido = c.sequencial_pedido
), locais AS (
    UPDATE norda_fin.local_entrega l
       SET latitude = u.latitude, longitude = u.longitude
      FROM (SELECT u.*
              FROM (SELECT DISTINCT ON (sequencial_local_entrega) *
                      FROM c
                     WHERE sequencial_local_entrega > 0
                     ORDER BY sequencial_local_entrega, ordem DESC) u
              JOIN norda_fin.local_entrega t ON t.sequencial_local_entrega = u.sequencial_local_entrega
             ORDER BY t.sequencial_local_entrega
               FOR UPDATE OF t) u
     WHERE l.sequencial_local_entrega = u.sequencial_local_entrega
)
UPDATE norda_fin.cliente cl
   SET latitude = u.latitude, longitude = u.longitude
  FROM (SELECT u.*
          FROM (SELECT DISTINCT ON (codigo_cliente) *
                  FROM c
                 WHERE coalesce(sequencial_local_entrega, 0) <= 0
                 ORDER BY codigo_cliente, ordem DESC) u
          JOIN norda_fin.cliente t ON t.codigo_cliente = u.codigo_cliente
         ORDER BY t.codigo_cliente
           FOR UPDATE OF t) u
 WHERE cl.codigo_cliente = u.codigo_cliente
