// norda-routing: the routing integration without its window, for scheduled and scripted runs on
// the suite database. It runs the export, pre-flight check, import, initial-load and undo code of
// the routing window; every question is answered by the invocation and no window ever opens.
// Exit status: 0 done (nothing to do included), 1 refused or inconsistent, 2 error.

#include "Comandos.h"
#include "DialogosDesatendidos.h"
#include "Opcoes.h"
#include "Relato.h"
#include "frame/Errors.h"
#include "frame/LanguageDispatcher.h"
#include "frame/db/Database.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "host/SchemaLoader.h"
#include "host/SuiteSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <optional>

using namespace norda;

namespace {

const QString kConnection = QStringLiteral("norda_routing");

void escreve(FILE *saida, const QByteArray &texto)
{
    if (!texto.isEmpty())
        std::fwrite(texto.constData(), 1, size_t(texto.size()), saida);
}

QString tr(const char *text) { return QCoreApplication::translate("norda-routing", text); }

// The private cluster's folder must hold one: a mistyped folder would otherwise become a new,
// empty cluster. Only --create-data-dir makes one.
QString pastaDoCluster(const cli::Opcoes &opcoes)
{
    const QString pasta = QDir(opcoes.dataDir.isEmpty() ? host::EmbeddedPostgres::defaultDataDir() : opcoes.dataDir)
                              .absolutePath();
    if (opcoes.criaDataDir || QFileInfo::exists(pasta + QStringLiteral("/PG_VERSION")))
        return pasta;
    if (!QFileInfo::exists(pasta))
        throw NordaError(tr("A pasta de dados %1 não existe (use --create-data-dir para criar um banco novo nela).")
                             .arg(pasta));
    throw NordaError(tr("A pasta de dados %1 não tem um banco do norda-host (use --create-data-dir para criar um banco "
                        "novo nela).")
                         .arg(pasta));
}

void executa(const cli::Opcoes &opcoes, cli::Relato &relato)
{
    std::optional<host::EmbeddedPostgres> cluster;
    QSqlDatabase db;
    if (opcoes.conninfo.isEmpty()) {
        cluster.emplace(pastaDoCluster(opcoes));
        db = host::openEmbeddedDatabase(*cluster, kConnection);
    } else {
        db = host::openConnection(kConnection, opcoes.conninfo);
    }
    host::applySchema(db);
    host::prepareSuiteSession(db, opcoes.empresa > 0 ? opcoes.empresa : 1);
    db::Database::attach(kConnection);
    struct Desanexa {
        ~Desanexa() { db::Database::detach(); }
    } desanexa;

    if (opcoes.comando == u"export")
        cli::exporta(opcoes, relato);
    else if (opcoes.comando == u"import")
        cli::importa(opcoes, relato);
    else if (opcoes.comando == u"initial-load")
        cli::cargaInicial(opcoes, relato);
    else if (opcoes.comando == u"undo")
        cli::desfaz(opcoes, relato);
    else if (opcoes.comando == u"map")
        cli::mapa(opcoes, relato);
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing a map needs fonts, hence a GUI application, offscreen unless told otherwise; every
    // other command runs on a core application.
    std::unique_ptr<QCoreApplication> app;
    if (std::find(argv + 1, argv + argc, std::string_view("map")) != argv + argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("norda-routing"));
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    LanguageDispatcher idioma;
    idioma.setActiveLanguage(cli::idiomaDaInvocacao(argumentos));

    cli::Opcoes opcoes;
    try {
        opcoes = cli::leOpcoes(argumentos);
    } catch (const cli::UsoInvalido &e) {
        // A wrong invocation is an error report like any other, with the usage for a reader.
        cli::Relato relato;
        relato.comando = e.lidas().comando;
        relato.empresa = e.lidas().empresa;
        relato.status = 2;
        relato.mensagens << e.motivo();
        if (e.lidas().json)
            escreve(stdout, relato.json());
        escreve(stderr, (e.motivo() + u'\n' + cli::textoDeUso()).toUtf8());
        return relato.status;
    }
    if (opcoes.ajuda) {
        escreve(stdout, cli::textoDeUso().toUtf8());
        return 0;
    }

    auto dialogos = std::make_unique<cli::DialogosDesatendidos>();
    cli::DialogosDesatendidos *mensagens = dialogos.get();
    ui::Dialogs::install(std::move(dialogos));

    cli::Relato relato;
    relato.comando = opcoes.comando;
    relato.empresa = opcoes.empresa;
    QString erro;
    try {
        executa(opcoes, relato);
    } catch (const FailureTold &) {
        // The core told of a failure (a file not written, a registration left pending): an error.
        relato.status = 2;
    } catch (const SilentAbort &) {
        relato.status = 1;
    } catch (const Refusal &e) {
        relato.status = 1;
        erro = e.message();
    } catch (const std::exception &e) {
        relato.status = 2;
        erro = errorMessage(e);
    }
    // What the core told the user comes first, then what the command itself found.
    QStringList todas;
    for (const cli::DialogosDesatendidos::Mensagem &m : std::as_const(mensagens->mensagens))
        todas << m.texto;
    relato.mensagens = todas + relato.mensagens;
    if (!erro.isEmpty())
        relato.mensagens << erro;
    if (relato.status != 0) {
        relato.pedidosRegistrados.clear();
        relato.arquivos.clear();
    }

    if (opcoes.json)
        escreve(stdout, relato.json());
    else
        escreve(relato.status == 0 ? stdout : stderr, (relato.resumo() + u'\n').toUtf8());
    return relato.status;
}
