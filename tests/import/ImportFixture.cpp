/*
 * Builds import data on top of RoutingFixture. The constructor loads the fleet SQL and adds
 * orders, with 530 cancelled and 531 already on load 1234. configureTolls adds the expense and
 * supplier rows that toll recording needs. Checks go through scalar on a connection named
 * "check_<database>", opened on first use, reused afterwards and removed in the destructor.
 * joined, newLoads and storedSummary all build on scalar, and writeFile puts files into the
 * fixture's own temporary folder.
 */
#include "ImportFixture.h"

#include "frame/db/Dataset.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "routing/import/TF_ImportacaoRotas.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace norda::test {

ImportFixture::ImportFixture(const TestDatabase &database) : RoutingFixture(database), m_database(database)
{
    // NORDA_IMPORT_TEST_DATA is a string literal joined to the file name at compile time; a
    // missing file aborts through qFatal.
    QFile frota(QStringLiteral(NORDA_IMPORT_TEST_DATA "/frota.sql"));
    if (!frota.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(frota.fileName()));
    exec(QString::fromUtf8(frota.readAll()));
    // Twenty orders, 501 through 520, for company 5.
    for (int order = 501; order <= 520; ++order)
        addOrder(order, 5);
    addOrder(101, 1);
    addOrder(530, 5);
    addOrder(531, 5);
    // Load 1234 is the fixture's own; newLoads and storedSummary leave it out so they count only
    // loads the imports create.
    exec(QStringLiteral(
        "UPDATE norda_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 530;"
        "INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (1234, 5);"
        "UPDATE norda_ven.pedido SET sequencial_romaneio = 1234 WHERE sequencial_pedido = 531;"));
}

void ImportFixture::configureTolls() const
{
    // The company's cgc and entity 50's cpf_cnpj are given the same text, which ties supplier 60
    // to the company's tax number.
    exec(QStringLiteral(
        "INSERT INTO norda_fro.categoria_viagem (id_categoria_viagem, descricao) VALUES (1, 'Entrega');"
        "INSERT INTO norda_fro.grupo_despesa (id_grupo_despesa, descricao) VALUES (7, 'Pedágios');"
        "INSERT INTO norda_fro.tipo_despesa (sequencial_tipo_despesa, descricao, id_grupo_despesa, necessita_aprovacao)"
        " VALUES (40, 'Pedágio', 7, 1), (41, 'Pedágio avulso', NULL, 0);"
        "UPDATE norda_fis.empresa SET cgc = '11.111.111/0001-11' WHERE codigo_empresa = 5;"
        "INSERT INTO norda_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (50, 'Épsilon', '11.111.111/0001-11');"
        "INSERT INTO norda_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (60, 'Épsilon', 50);"
        "UPDATE norda_ven.parametros SET id_categoria_viagem = 1, atualizar_coordenadas_cliente = 1"
        " WHERE codigo_empresa = 5;"
        "UPDATE norda_ven.pedido SET sequencial_local_entrega = 1 WHERE sequencial_pedido = 503;"));
}

ImportFixture::~ImportFixture()
{
    // The connection exists only if scalar ran; database(name, false) fetches it without opening,
    // and it is closed before removeDatabase drops it.
    if (QSqlDatabase::contains(checkConnection())) {
        QSqlDatabase::database(checkConnection(), false).close();
        QSqlDatabase::removeDatabase(checkConnection());
    }
}

// Native separators match the folder text an import's result message shows.
QString ImportFixture::folder() const { return QDir::toNativeSeparators(m_folder.path()); }

QString ImportFixture::writeFile(const QByteArray &content, const QString &name)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    // A failed open or a short write aborts the test rather than leaving a partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QVariant ImportFixture::scalar(const QString &sql) const
{
    const QString name = checkConnection();
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::contains(name)
            ? QSqlDatabase::database(name)
            : TestDatabase::cluster().connect(name, m_database.databaseName());
        QSqlQuery query(db);
        // A failed statement or one with no row aborts, so callers should query something that
        // always yields a row, such as an aggregate.
        if (!query.exec(sql) || !query.next())
            qFatal("check failed: %s", qPrintable(sql));
        value = query.value(0);
    }
    return value;
}

QString ImportFixture::joined(const QString &sql) const
{
    // Rows '2' and '3' give "2 / 3"; string_agg over no rows is NULL, which toString turns into an
    // empty string.
    return scalar(QStringLiteral("SELECT string_agg(x, ' / ') FROM (") + sql + QStringLiteral(") t(x)")).toString();
}

QStringList ImportFixture::newLoads() const
{
    // SkipEmptyParts turns the empty result of no new loads into an empty list instead of {""}.
    return joined(QStringLiteral("SELECT sequencial_romaneio::text FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234"
                                 " ORDER BY sequencial_romaneio"))
        .split(QStringLiteral(" / "), Qt::SkipEmptyParts);
}

QStringList ImportFixture::listed(const TF_ImportacaoRotas &importer)
{
    QStringList out;
    const db::Dataset *list = importer.qryInconsistencias;
    // Order numbers go through toLongLong, so a line reads like "501|ABC1234|<message>".
    for (int row = 0; row < list->rowCount(); ++row)
        out << QStringLiteral("%1|%2|%3")
                   .arg(list->value(row, "SEQUENCIAL_PEDIDO").toLongLong())
                   .arg(list->value(row, "PLACA").toString(), list->value(row, "DESCRICAO_INCONSISTENCIA").toString());
    return out;
}

QString ImportFixture::storedSummary() const
{
    // Five counts joined by spaces. The last one flags orders whose load differs from the
    // fixture's (1234 for 531, NULL for the rest, as CASE has no ELSE) or that have an inclusion
    // date. IS DISTINCT FROM treats two NULLs as equal, so untouched data gives "0 0 0 0 0".
    return scalar(QStringLiteral(
                      "SELECT concat_ws(' ',"
                      " (SELECT count(*) FROM norda_ven.retorno_roteirizador),"
                      " (SELECT count(*) FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234),"
                      " (SELECT count(*) FROM norda_ven.retorno_roteirizador_pedido),"
                      " (SELECT count(*) FROM norda_ven.retorno_roteirizador_inconsis),"
                      " (SELECT count(*) FROM norda_ven.pedido WHERE sequencial_romaneio IS DISTINCT FROM"
                      "   CASE sequencial_pedido WHEN 531 THEN 1234 END OR data_inclusao_romaneio IS NOT NULL))"))
        .toString();
}

} // namespace norda::test
