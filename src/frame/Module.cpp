/*
 * Holds the module-wide objects and the calls that bring them up and down. load creates them once,
 * and dbSync calls it on every binding. dbSync then routes reported exceptions to F_Erro, binds
 * the named connection, consumes the session parameters and sets the language from them. libExit
 * clears that route before freeing the objects in the reverse role. openRoutingWindow creates a
 * fresh routing window on each call; the modal path also refuses to open it when the server clock
 * is too far off.
 */
#include "Module.h"

#include "FormatSettings.h"
#include "LanguageDispatcher.h"
#include "SharedRoutines.h"
#include "TDataModule_Library.h"
#include "TF_Erro.h"
#include "db/Database.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "utility/DeDadosParaJSON.h"
#include "utility/TF_PesquisaGlobal.h"
#include "utility/TF_PesquisaGlobal2.h"
#include "utility/TF_PesquisaGlobal5.h"
#include "utility/TF_PesquisaGlobal5Report.h"

#include <QApplication>

namespace norda::module {

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;
TF_Erro *F_Erro = nullptr;
TDataModule_Library *DataModule_Library = nullptr;
QPointer<QDialog> F_IntegracaoPedidosRoteirizacao;

namespace {
// Clears the global before deleting, so code run by the destructor that reads the global finds
// null instead of a half-destroyed object.
template <typename T>
void release(T *&reference)
{
    T *object = reference;
    reference = nullptr;
    delete object;
}
} // namespace

void load()
{
    // F_Erro set means load already ran, so a second call is a no-op and dbSync can call load
    // every time.
    if (F_Erro)
        return;
    mapas::criaMapas();
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    F_Erro->setObjectName(QStringLiteral("F_Erro"));
    DataModule_Library = new TDataModule_Library;
    FormatSettings::current().shortDateFormat = QStringLiteral("dd/MM/yyyy");
}

void dbSync(const QString &connectionName)
{
    load();
    // The handler reads the global F_Erro when it runs; libExit removes it before F_Erro is freed.
    ui::setErrorHandler([](const std::exception &e) { F_Erro->Translate(nullptr, e); });
    // The connection is attached only to read the session parameters, which parametrosSessao also
    // deletes. It is then detached and attached again once Database1Params holds them.
    db::Database::detach();
    db::Database::attach(connectionName);
    const QString parameters = parametrosSessao();
    db::Database::detach();
    // Splitting an empty text would give one empty entry, so empty becomes an empty list instead.
    DataModule_Library->Database1Params = parameters.isEmpty() ? QStringList() : parameters.split(u'\n');
    db::Database::attach(connectionName);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(
        LanguageDispatcher::languageFromParameter(DataModule_Library->databaseParam(QStringLiteral("LANGUAGE"))));
}

bool clocksAgree(const QDateTime &server, const QDateTime &local)
{
    // 3 × 3600 = 10800 seconds.
    constexpr qint64 limitSeconds = 3 * 60 * 60;  // 0.125 day
    // Both bounds are inclusive: with the server at 12:00, a local 15:00 agrees while 15:00:01
    // does not.
    return !(server.addSecs(-limitSeconds) > local || server.addSecs(limitSeconds) < local);
}

void openRoutingWindow(bool modal)
{
    auto *window = new TF_IntegracaoPedidosRoteirizacao;
    // The QPointer nulls itself when the window is deleted, whichever branch deletes it.
    F_IntegracaoPedidosRoteirizacao = window;
    if (!modal) {
        // A non-modal window deletes itself when closed.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return;
    }
    try {
        if (!clocksAgree(dataHoraServidor(), QDateTime::currentDateTime()))
            ui::Dialogs::instance().warning(
                QCoreApplication::translate("Module", "Data/hora do servidor é muito diferente do computador local."));
        else
            ui::Dialogs::instance().showModal(window);
    } catch (...) {
        // The window is freed on an exception too, then the exception goes on to the caller.
        delete window;
        throw;
    }
    delete window;
}

void libExit()
{
    ui::setErrorHandler({});
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_PesquisaGlobal5Report);
    release(F_Erro);
    release(DataModule_Library);
    mapas::liberaMapas();
    db::Database::detach();
}

} // namespace norda::module
