/*
 * Writes the REMESSA_CLIENTE file of fixed-width client lines from qryCliente, in two variants
 * that differ in the coordinates' decimal separator and the success text. geraClientes runs,
 * through executaGerador with its failure and success texts and the file path, a step that takes
 * qryCliente with the company code and passes each record to linhaCliente through gravaLinhas.
 */
#include "RemessaTexts.h"
#include "RemessaWriters.h"
#include "WriterFrame.h"

#include <QDir>

#include "frame/TextHelpers.h"

namespace norda::routing::writers {

namespace {

// Ponto keeps the point of the coordinates; Virgula writes a comma instead.
enum class Coordenadas { Ponto, Virgula };

// One REMESSA_CLIENTE line. Names and addresses lose their accents and special characters, so the
// comma between street and number disappears.
QString linhaCliente(const Registro &r, Coordenadas coordenadas)
{
    // Accents and special characters go before padding, then blanks fill to the width and longer
    // text is cut.
    auto limpo = [&](const char *field, int width) {
        return formataCampo(removeAcentos(r(field), true), Campo::A, width);
    };
    // "-23.55" under Virgula becomes "-23,55", then is blank-padded to 10.
    auto coordenada = [&](const char *field) {
        QString value = r(field);
        if (coordenadas == Coordenadas::Virgula)
            value = substituiTexto(value, QStringLiteral("."), QStringLiteral(","));
        return formataCampo(value, Campo::A, 10);
    };
    // One blank follows each coordinate.
    const QString branco = formataCampo({}, Campo::A, 1);
    // Each field's width fixes the next one's column: RAZAO_SOCIAL starts at position 18, after
    // "10" and the 15 of CODIGO_CLIENTE.
    return QStringLiteral("10") + limpo("CODIGO_CLIENTE", 15) + limpo("RAZAO_SOCIAL", 30) + limpo("ENDERECO", 50)
        + limpo("MUNICIPIO", 30) + limpo("BAIRRO", 30) + limpo("ESTADO", 20) + r.campo("CEP", Campo::A, 10)
        + r.campo("CANAL", Campo::A, 5) + r.campo("SITUACAO", Campo::A, 1) + coordenada("LATITUDE") + branco
        + coordenada("LONGITUDE") + branco + r.campo("HORA_INICIAL", Campo::A, 4) + r.campo("HORA_FINAL", Campo::A, 4)
        + r.campo("CNPJ", Campo::A, 14);
}

QString geraClientes(const QString &pasta, int codigoEmpresa, db::Dataset &qryCliente, ExportProgress &progress,
                     Coordenadas coordenadas, const QString &sucesso)
{
    const Mensagens mensagens{RemessaTexts::falhaClientes(), sucesso, QDir(pasta).filePath(QStringLiteral("REMESSA_CLIENTE"))};
    return executaGerador(mensagens, progress, [&] {
        QueryAberta query(qryCliente, codigoEmpresa);
        return gravaLinhas(pasta, QStringLiteral("REMESSA_CLIENTE"), *query, progress,
                           [&](const Registro &r) { return linhaCliente(r, coordenadas); });
    });
}

} // namespace

QString geraRemessaCliente(const QString &pasta, int codigoEmpresa, db::Dataset &qryCliente, ExportProgress &progress)
{
    // The plain variant keeps points and passes no success text.
    return geraClientes(pasta, codigoEmpresa, qryCliente, progress, Coordenadas::Ponto, {});
}

QString geraRemessaClienteRoadnet(const QString &pasta, int codigoEmpresa, db::Dataset &qryCliente,
                                  ExportProgress &progress)
{
    // The Roadnet variant writes commas and passes the generated-file message.
    return geraClientes(pasta, codigoEmpresa, qryCliente, progress, Coordenadas::Virgula,
                        RemessaTexts::arquivoGerado());
}

} // namespace norda::routing::writers
