#include "DiarioExportacao.h"

#include "frame/Errors.h"
#include "frame/FaultPoint.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>

namespace norda::routing {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("OrderExport", text); }

QString sql(const char *name) { return db::sqlResource(QStringLiteral("routing/export/") + QLatin1String(name)); }

QString arquivosJson(const QList<PendingFile> &arquivos)
{
    QJsonArray lista;
    for (const PendingFile &a : arquivos)
        lista.append(QJsonObject{{QStringLiteral("temporario"), a.temp},
                                 {QStringLiteral("destino"), a.target},
                                 {QStringLiteral("substitui"), a.replace}});
    return QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact));
}

QList<PendingFile> arquivosDoJson(const QString &json)
{
    QList<PendingFile> arquivos;
    for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        arquivos.append({o.value(QStringLiteral("temporario")).toString(), o.value(QStringLiteral("destino")).toString(),
                         o.value(QStringLiteral("substitui")).toBool()});
    }
    return arquivos;
}

void removeDiario(const QUuid &id)
{
    db::Statement(sql("Q_DiarioRemove")).bind(QStringLiteral("ID_EXPORTACAO"), id.toString(QUuid::WithoutBraces)).exec();
}

struct Pendente {
    QUuid id;
    QList<PendingFile> arquivos;
};

QList<Pendente> pendentesDestaMaquina()
{
    QList<Pendente> pendentes;
    QSqlQuery query = db::Statement(sql("Q_DiarioPendentes")).bind(QStringLiteral("MAQUINA"), machineTag()).exec();
    while (query.next())
        pendentes.append({QUuid::fromString(query.value(0).toString()), arquivosDoJson(query.value(1).toString())});
    return pendentes;
}

} // namespace

void registraDiario(const QUuid &id, int codigoEmpresa, const QList<PendingFile> &arquivos)
{
    db::Statement(sql("Q_DiarioInsere"))
        .bind(QStringLiteral("ID_EXPORTACAO"), id.toString(QUuid::WithoutBraces))
        .bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa)
        .bind(QStringLiteral("MAQUINA"), machineTag())
        .bind(QStringLiteral("PROCESSO"), QCoreApplication::applicationPid())
        .bind(QStringLiteral("ARQUIVOS"), arquivosJson(arquivos))
        .exec();
}

bool diarioExiste(const QUuid &id)
{
    return db::Statement(sql("Q_DiarioExiste"))
        .bind(QStringLiteral("ID_EXPORTACAO"), id.toString(QUuid::WithoutBraces))
        .exec()
        .next();
}

void concluiDiario(const QUuid &id, const QList<PendingFile> &arquivos)
{
    for (const PendingFile &arquivo : arquivos) {
        publish(arquivo);
        faultPoint("export.file-published");
    }
    try {
        removeDiario(id);
    } catch (const std::exception &) {
        // Every file is in place and the orders are registered: the export is done. The row goes
        // with the next completion, which finds nothing left to place and says nothing.
    }
}

void concluiExportacoesPendentes(const QString &pasta)
{
    QStringList colocados, perdidos, falhas;
    QSet<QString> temporariosListados;
    for (const Pendente &pendente : pendentesDestaMaquina()) {
        bool completa = true;
        for (const PendingFile &arquivo : pendente.arquivos) {
            const bool aindaTemporario = QFileInfo::exists(arquivo.temp);
            try {
                publish(arquivo);
                if (aindaTemporario)
                    colocados << arquivo.target;
            } catch (const NordaError &e) {
                if (!aindaTemporario && !QFileInfo::exists(arquivo.target)) {
                    perdidos << arquivo.target;  // nothing left to place
                } else {
                    falhas << e.message();
                    temporariosListados.insert(arquivo.temp);
                    completa = false;
                }
            }
        }
        if (completa)
            removeDiario(pendente.id);
    }
    if (!colocados.isEmpty())
        ui::Dialogs::instance().information(
            tr("Uma exportação interrompida foi concluída: os pedidos já estavam registrados como enviados e estes "
               "arquivos foram colocados na pasta:\n%1")
                .arg(colocados.join(u'\n')));
    if (!perdidos.isEmpty())
        ui::Dialogs::instance().warning(
            tr("Uma exportação interrompida registrou os pedidos como enviados, mas estes arquivos não foram "
               "encontrados:\n%1")
                .arg(perdidos.join(u'\n')));
    if (!falhas.isEmpty())
        ui::Dialogs::instance().warning(
            tr("Uma exportação interrompida registrou os pedidos como enviados, mas estes arquivos ainda não puderam "
               "ser colocados na pasta; nova tentativa na próxima abertura:\n%1")
                .arg(falhas.join(u'\n')));

    if (pasta.trimmed().isEmpty())
        return;
    QStringList naoRemovidos;
    for (const QString &temporario : leftoverTempFiles(pasta))
        if (!temporariosListados.contains(temporario) && !removeFile(temporario))
            naoRemovidos << temporario;
    relataArquivosNaoRemovidos(naoRemovidos);
}

void relataArquivosNaoRemovidos(const QStringList &caminhos)
{
    for (const QString &caminho : caminhos)
        ui::Dialogs::instance().warning(tr("Não foi possível remover o arquivo \"%1\".").arg(caminho));
}

} // namespace norda::routing
