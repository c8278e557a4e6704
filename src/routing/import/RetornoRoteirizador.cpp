/*
 * Undoes an imported return through the database's procedure, and writes a stored return file into
 * a temporary folder private to the process. desfazRetorno checks inside one transaction whether
 * the return still exists, before and after the procedure, and judges the outcome from that.
 * gravaArquivoRetorno reduces the stored name to a base name and writes the bytes atomically into
 * a folder made once per process.
 */
#include "RetornoRoteirizador.h"

#include "frame/Errors.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace norda::routing::import {

namespace {
QString tr(const char *text) { return QCoreApplication::translate("RetornoRoteirizador", text); }
} // namespace

ResultadoDesfazer desfazRetorno(qint64 idRetornoRoteirizador)
{
    const auto retornoExiste = [idRetornoRoteirizador] {
        return db::Statement(db::sqlResource(QStringLiteral("routing/import/qryRetornoExiste")))
            .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), idRetornoRoteirizador)
            .scalar()
            .toBool();
    };
    db::Transaction transacao;
    // Running the lock statement before the existence check is what makes two undos take turns:
    // the second one checks only after the first has finished.
    db::Statement(db::sqlResource(QStringLiteral("routing/import/qryTravaDesfazer")))
        .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), idRetornoRoteirizador)
        .exec();
    if (!retornoExiste())
        return ResultadoDesfazer::JaDesfeito;
    db::Statement(db::sqlResource(QStringLiteral("routing/import/qryDesfazerRoteirizador")))
        .bind(QStringLiteral("P_ID_RETORNO_ROTEIRIZADOR"), idRetornoRoteirizador)
        .exec();
    // Success is judged by whether the return is gone after the procedure. The commit also happens
    // when it is still there, keeping what the procedure wrote for a refusal.
    const bool desfeito = !retornoExiste();
    transacao.commit();
    return desfeito ? ResultadoDesfazer::Desfeito : ResultadoDesfazer::Recusado;
}

QString gravaArquivoRetorno(const QString &nomeArquivo, const QByteArray &arquivo)
{
    // mkdtemp: a new folder, mode 0700, removed when the module is unloaded.
    static QTemporaryDir pasta(QDir(QDir::tempPath()).filePath(QStringLiteral("norda-retorno-XXXXXX")));
    if (!pasta.isValid())
        throw NordaError(tr("Pasta temporária não criada: %1").arg(pasta.errorString()));
    // Backslashes become slashes so that Windows paths also reduce to their last part:
    // "C:\ret\a.txt" gives "a.txt", "..\x" gives "x", and "pasta/" gives an empty name that falls
    // back to "retorno.txt".
    QString nome = QFileInfo(QString(nomeArquivo).replace(u'\\', u'/')).fileName();
    if (nome.isEmpty() || nome == u"." || nome == u"..")
        nome = QStringLiteral("retorno.txt");
    const QString caminho = pasta.filePath(nome);
    QSaveFile arquivoTemporario(caminho);
    // QSaveFile replaces the target only on commit, so a short or failed write leaves any earlier
    // copy as it was and throws.
    if (!arquivoTemporario.open(QIODevice::WriteOnly) || arquivoTemporario.write(arquivo) != arquivo.size()
        || !arquivoTemporario.commit())
        throw NordaError(tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivoTemporario.errorString()));
    return caminho;
}

} // namespace norda::routing::import
