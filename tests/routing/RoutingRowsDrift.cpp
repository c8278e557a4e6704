/*
 * Compares the stored routing rows with those the routing function computes for every order, and
 * returns one tagged line per difference.
 */
#include "RoutingRowsDrift.h"

#include "frame/db/Statement.h"

#include <QSqlQuery>

namespace norda::test {

QStringList routingRowsDrift()
{
    // EXCEPT ALL keeps duplicates, so a row stored twice but computed once still yields one
    // "stored" line; ORDER BY 1 sorts the combined lines into a stable order.
    QSqlQuery query = db::Statement(QStringLiteral(R"(
WITH guardada AS (SELECT t::text AS linha FROM norda_ven.pedido_linha_roteirizacao t),
     calculada AS (SELECT c::text AS linha
                     FROM norda_ven.pedido_linha_roteirizacao_calculada(
                              ARRAY(SELECT sequencial_pedido FROM norda_ven.pedido)) c)
SELECT 'stored   ' || linha FROM (SELECT linha FROM guardada EXCEPT ALL SELECT linha FROM calculada) d
UNION ALL
SELECT 'computed ' || linha FROM (SELECT linha FROM calculada EXCEPT ALL SELECT linha FROM guardada) d
UNION ALL
SELECT 'no row   ' || p.sequencial_pedido
  FROM norda_ven.pedido p
 WHERE NOT EXISTS (SELECT 1 FROM norda_ven.pedido_linha_roteirizacao t WHERE t.sequencial_pedido = p.sequencial_pedido)
 ORDER BY 1)")).exec();
    QStringList lines;
    while (query.next())
        lines << query.value(0).toString();
    return lines;
}

} // namespace norda::test
