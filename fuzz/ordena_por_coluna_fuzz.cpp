// Ordering a statement by a clicked column never drops the statement's own WHERE: whenever an
// ordered text comes out, it splits again into the same head and the same condition.
// Input: the column name, a NUL byte, the statement.

#include "utility/DivisaoConsulta.h"

#include <cstdint>
#include <cstdlib>

using namespace norda;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = bytes.indexOf('\0');
    QString campo = QString::fromUtf8(nul < 0 ? QByteArray("a") : bytes.left(nul));
    const QString sql = QString::fromUtf8(nul < 0 ? bytes : bytes.mid(nul + 1));
    campo.replace(u'"', QStringLiteral("\"\""));
    const QString quoted = u'"' + campo + u'"';

    const std::optional<PartesConsulta> antes = divideConsulta(sql);
    const std::optional<QString> ordenado = ordenaConsultaPorCampo(sql, quoted);
    if (ordenado.has_value() != antes.has_value())
        std::abort();
    if (!ordenado)
        return 0;
    const std::optional<PartesConsulta> depois = divideConsulta(*ordenado);
    if (!depois || depois->cabeca.trimmed() != antes->cabeca.trimmed()
        || depois->condicao.trimmed() != antes->condicao.trimmed())
        std::abort();
    return 0;
}
