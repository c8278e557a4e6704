#include "WriterFrame.h"

#include "RemessaFile.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"

#include <QCoreApplication>

namespace norda::routing::writers {

QVariant Registro::valor(const char *field) const { return query.value(row, QString::fromLatin1(field)); }

QString Registro::campo(const char *field, Campo kind, int width) const
{
    return formataCampo((*this)(field), kind, width);
}

QueryAberta::QueryAberta(db::Dataset &query, std::optional<int> codigoEmpresa) : m_query(query)
{
    m_query.close();
    if (codigoEmpresa)
        m_query.setParam(QStringLiteral("CODIGO_EMPRESA"), *codigoEmpresa);
    m_query.open();
}

QueryAberta::~QueryAberta() { m_query.close(); }

QString executaGerador(const Mensagens &mensagens, ExportProgress &progress, const std::function<QString()> &body)
{
    QString path;
    try {
        path = body();
    } catch (const std::exception &e) {
        progress.finish();
        ui::Dialogs::instance().error(mensagens.falha + errorMessage(e));
        throw SilentAbort();
    }
    progress.finish();
    if (!mensagens.sucesso.isEmpty())
        progress.concluido(mensagens.sucesso);
    return path;
}

QString caminhoNovoArquivo(const QString &pasta, const QString &prefixo)
{
    criaPasta(pasta);
    return nomeArquivoRemessa(pasta, prefixo, dataHoraServidor());
}

void anunciaArquivo(ExportProgress &progress, const QString &path, int rows)
{
    progress.start(QCoreApplication::translate("RemessaWriters", "Gerando arquivo ") + path + QStringLiteral("..."),
                   rows);
}

QString gravaLinhas(const QString &pasta, const QString &prefixo, const db::Dataset &query, ExportProgress &progress,
                    const std::function<QString(const Registro &)> &linha)
{
    RemessaFile file(caminhoNovoArquivo(pasta, prefixo));
    anunciaArquivo(progress, file.path(), query.rowCount());
    for (int row = 0; row < query.rowCount(); ++row) {
        progress.step(row);
        file.writeLine(linha({query, row}));
    }
    file.commit();
    return file.path();
}

} // namespace norda::routing::writers
