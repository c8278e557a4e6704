#include "DiarioExportacao.h"

#include "frame/Errors.h"
#include "frame/FaultPoint.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"
#include "frame/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <optional>

namespace norda::routing {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("OrderExport", text); }

QString sql(const char *name) { return db::sqlResource(QStringLiteral("routing/export/") + QLatin1String(name)); }

// Numbers as the journal keeps them: one text, comma-separated (light to write and to store).
QString numerosJson(const QList<int> &numeros)
{
    QStringList itens;
    itens.reserve(numeros.size());
    for (int n : numeros)
        itens << QString::number(n);
    return itens.join(u',');
}

QList<int> numerosDoJson(const QJsonValue &valor)
{
    QList<int> numeros;
    for (const QString &n : valor.toString().split(u',', Qt::SkipEmptyParts))
        numeros << n.toInt();
    return numeros;
}

QString arquivosJson(const QList<ArquivoDiario> &arquivos)
{
    QJsonArray lista;
    for (const ArquivoDiario &a : arquivos)
        lista.append(QJsonObject{{QStringLiteral("temporario"), a.arquivo.temp},
                                 {QStringLiteral("destino"), a.arquivo.target},
                                 {QStringLiteral("substitui"), a.arquivo.replace},
                                 {QStringLiteral("pedidos"), numerosJson(a.pedidos)},
                                 {QStringLiteral("clientes"), numerosJson(a.clientes)}});
    return QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact));
}

QList<ArquivoDiario> arquivosDoJson(const QString &json)
{
    QList<ArquivoDiario> arquivos;
    for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        arquivos.append({{o.value(QStringLiteral("temporario")).toString(), o.value(QStringLiteral("destino")).toString(),
                          o.value(QStringLiteral("substitui")).toBool()},
                         numerosDoJson(o.value(QStringLiteral("pedidos"))),
                         numerosDoJson(o.value(QStringLiteral("clientes")))});
    }
    return arquivos;
}

QString literalDe(const QList<int> &numeros)
{
    QStringList itens;
    for (int n : numeros)
        itens << QString::number(n);
    return u'{' + itens.join(u',') + u'}';
}

// Places one file of the export. A target held by another file: the file is linked under the next
// free numbered name and its register rows and journal entry take that name, in the caller's
// transaction when there is one; its temporary name goes to `aRemover`, for removal once that is
// committed (until then a completion finds it, and the link, under the entry's old name). A file
// linked under a numbered name already, by a placement cut short before that was committed, keeps
// that name even when its target has been freed meanwhile: one file, one name.
void colocaArquivo(const QUuid &id, ArquivoDiario &arquivo, QList<ArquivoDiario> &todos, QStringList &aRemover)
{
    if (numberedLink(arquivo.arquivo).isEmpty()) {
        try {
            publish(arquivo.arquivo);
            return;
        } catch (const TargetTaken &) {
            if (!QFileInfo::exists(arquivo.arquivo.temp))
                throw;
        }
    }
    const QString antigo = arquivo.arquivo.target;
    const QString novo = linkUnderFreeName(arquivo.arquivo);
    db::Statement(sql("Q_RenomeiaArquivoRegistrado"))
        .bind(QStringLiteral("PEDIDOS"), literalDe(arquivo.pedidos))
        .bind(QStringLiteral("CLIENTES"), literalDe(arquivo.clientes))
        .bind(QStringLiteral("ANTIGO"), antigo)
        .bind(QStringLiteral("NOVO"), novo)
        .exec();
    arquivo.arquivo.target = novo;
    db::Statement(sql("Q_DiarioAtualiza"))
        .bind(QStringLiteral("ID_EXPORTACAO"), id.toString(QUuid::WithoutBraces))
        .bind(QStringLiteral("ARQUIVOS"), arquivosJson(todos))
        .exec();
    aRemover << arquivo.arquivo.temp;
}

void removeTemporarios(const QStringList &caminhos)
{
    for (const QString &caminho : caminhos)
        removeFile(caminho);  // a name left over goes with the next sweep of leftovers
}

void removeDiario(const QUuid &id)
{
    db::Statement(sql("Q_DiarioRemove")).bind(QStringLiteral("ID_EXPORTACAO"), id.toString(QUuid::WithoutBraces)).exec();
}

struct Pendente {
    QUuid id;
    qint64 processo;
};

// The journal rows of this machine that no running export of another process is placing.
QList<Pendente> pendentesDestaMaquina(QSet<QString> &temporariosListados)
{
    QList<Pendente> pendentes;
    QSqlQuery query = db::Statement(sql("Q_DiarioPendentes")).bind(QStringLiteral("MAQUINA"), machineTag()).exec();
    while (query.next()) {
        const qint64 processo = query.value(1).toLongLong();
        for (const ArquivoDiario &arquivo : arquivosDoJson(query.value(2).toString()))
            temporariosListados.insert(arquivo.arquivo.temp);
        if (processo == QCoreApplication::applicationPid() || !processRunning(processo))
            pendentes.append({QUuid::fromString(query.value(0).toString()), processo});
    }
    return pendentes;
}

// Takes the registration key of a process of this machine until the transaction ends, waiting
// while a transaction of that process holds it.
void tomaChaveDoProcesso(qint64 processo)
{
    db::Statement(sql("Q_DiarioChaveProcesso"))
        .bind(QStringLiteral("MAQUINA"), machineTag())
        .bind(QStringLiteral("PROCESSO"), processo)
        .exec();
}

// The writers of leftover temporary files whose registration is over: an exporter killed right
// after sending its COMMIT may have left a transaction that the server is still committing, whose
// journal row (listing those files) is seen only once it is. Processes whose key cannot be had in
// the completion's wait are left out: their files stay for a later sweep.
QSet<qint64> processosConcluidos(const QStringList &sobras)
{
    QSet<qint64> processos;
    for (const QString &sobra : sobras)
        processos.insert(tempFileWriter(sobra));
    processos.remove(QCoreApplication::applicationPid());
    for (auto it = processos.begin(); it != processos.end();) {
        try {
            db::Transaction transacao;
            db::Statement(sql("Q_DiarioEspera")).exec();
            tomaChaveDoProcesso(*it);
            transacao.commit();
            ++it;
        } catch (const DatabaseError &) {
            it = processos.erase(it);
        }
    }
    processos.insert(QCoreApplication::applicationPid());
    return processos;
}

} // namespace

void registraDiario(const QUuid &id, int codigoEmpresa, const QList<ArquivoDiario> &arquivos)
{
    tomaChaveDoProcesso(QCoreApplication::applicationPid());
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

void concluiDiario(const QUuid &id, QList<ArquivoDiario> &arquivos)
{
    // The row is locked while the files are placed, so that a completion in another session leaves
    // it alone; one that holds it already is waited for, and then there is nothing left to do.
    std::optional<db::Transaction> transacao;
    try {
        transacao.emplace();
        if (!db::Statement(sql("Q_DiarioBloqueia")).bind(QStringLiteral("ID_EXPORTACAO"), id.toString(QUuid::WithoutBraces)).exec().next())
            return;
    } catch (const std::exception &) {
        transacao.reset();  // no lock to be had: placing is idempotent, the row goes with a later completion
    }
    QStringList aRemover;
    for (ArquivoDiario &arquivo : arquivos) {
        colocaArquivo(id, arquivo, arquivos, aRemover);
        faultPoint("export.file-published");
    }
    try {
        removeDiario(id);
        if (transacao)
            transacao->commit();
    } catch (const std::exception &) {
        // Every file is in place and the orders are registered: the export is done. The row goes
        // with the next completion, which finds nothing left to place and says nothing.
        if (!aRemover.isEmpty())
            return;  // a new name not committed: the temporary names stay for that completion
    }
    removeTemporarios(aRemover);
}

void concluiExportacoesPendentes(const QString &pasta)
{
    // The folder's leftovers are read before the journal: a temporary file that a completion in
    // another session places and removes meanwhile is then either listed or gone.
    const QStringList sobras = pasta.trimmed().isEmpty() ? QStringList() : leftoverTempFiles(pasta);
    const QSet<qint64> concluidos = processosConcluidos(sobras);
    QStringList colocados, perdidos, falhas;
    QSet<QString> temporariosListados;
    for (const Pendente &pendente : pendentesDestaMaquina(temporariosListados)) {
        db::Transaction transacao;
        db::Statement(sql("Q_DiarioEspera")).exec();
        QSqlQuery tomada;
        try {
            tomada = db::Statement(sql("Q_DiarioToma"))
                         .bind(QStringLiteral("ID_EXPORTACAO"), pendente.id.toString(QUuid::WithoutBraces))
                         .exec();
        } catch (const DatabaseError &) {
            continue;  // held longer than the wait by another session: left to it, or to the next opening
        }
        if (!tomada.next())
            continue;  // completed by another session meanwhile
        QList<ArquivoDiario> arquivos = arquivosDoJson(tomada.value(0).toString());
        QStringList aRemover;
        bool completa = true;
        for (ArquivoDiario &arquivo : arquivos) {
            const bool aindaTemporario = QFileInfo::exists(arquivo.arquivo.temp);
            try {
                colocaArquivo(pendente.id, arquivo, arquivos, aRemover);
                if (aindaTemporario)
                    colocados << arquivo.arquivo.target;
            } catch (const NordaError &e) {
                if (!aindaTemporario && !QFileInfo::exists(arquivo.arquivo.target)) {
                    perdidos << arquivo.arquivo.target;  // nothing left to place
                } else {
                    falhas << e.message();
                    completa = false;
                }
            }
        }
        if (completa)
            removeDiario(pendente.id);
        transacao.commit();
        removeTemporarios(aRemover);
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

    QStringList naoRemovidos;
    for (const QString &temporario : sobras)
        if (concluidos.contains(tempFileWriter(temporario)) && !temporariosListados.contains(temporario)
            && !removeFile(temporario))
            naoRemovidos << temporario;
    relataArquivosNaoRemovidos(naoRemovidos);
}

void relataArquivosNaoRemovidos(const QStringList &caminhos)
{
    for (const QString &caminho : caminhos)
        ui::Dialogs::instance().warning(tr("Não foi possível remover o arquivo \"%1\".").arg(caminho));
}

} // namespace norda::routing
