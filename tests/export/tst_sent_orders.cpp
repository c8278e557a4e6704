// The "Enviados" and "Inconsistentes" tabs driven offscreen: "&Gerar" re-sends the marked sent
// orders in the company's layout, byte for byte the files a first export writes (the expected files
// of tests/data/export), updating the register rows in place; the check spreadsheets; the print
// preview of the blocked orders, rendered to PDF.

#include "ExportChecks.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "routing/RelatorioPedidosBloqueados.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QColor>
#include <QDir>
#include <QFrame>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::test;
using Kind = ui::Dialogs::Kind;

namespace {

const QString kReenvio = QStringLiteral("Confima a geração dos Arquivos de Remessa para os pedidos selecionados?");

QStringList idsDoRegistro()
{
    return linhasSql(QStringLiteral(
        "SELECT id_pedido_integracao::text FROM norda_ven.pedido_integracao ORDER BY sequencial_pedido"));
}

} // namespace

class SentOrdersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RoutingFixture> fixture;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> window;
    QString pasta;

    template <typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s in the window", name);
        return found;
    }

    // The export tests' four orders of the company, sent earlier in "ANTIGO.txt".
    void preparaEnviados(int empresa)
    {
        fixture->addExportOrders(empresa);
        for (int n = 1; n <= 4; ++n)
            fixture->registerSent(empresa * 100 + n, QStringLiteral("E"), QStringLiteral("ANTIGO.txt"));
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET caminho_gravacao_arquivo_exp = '%1'").arg(pasta));
    }

    // Opens the window on the company and searches the tab.
    void abre(int empresa, const char *aba)
    {
        fixture->exec(QStringLiteral("SELECT norda.pkg_norda_set_empresa(%1)").arg(empresa));
        window = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        child<QDateEdit>("edtDataInicial")->setDate(RoutingFixture::periodStart());
        child<QDateEdit>("edtDataFinal")->setDate(RoutingFixture::periodEnd());
        child<QTabWidget>("pgPedidos")->setCurrentWidget(child<QWidget>(aba));
        child<QToolButton>("B_Localizar")->click();
    }

    QStringList arquivos() const { return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<TestDatabase>();
        fixture = std::make_unique<RoutingFixture>(*database);
        database->exec(QString::fromUtf8(conteudo(QStringLiteral(EXPORT_DATA "/fixture.sql"))));
        temp = std::make_unique<QTemporaryDir>();
        pasta = temp->filePath(QStringLiteral("saida"));
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
    }
    void cleanup()
    {
        window.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
        temp.reset();
    }

    // Every marked sent order goes again, in the files of a first export of the layout (Roadnet in
    // its own Pedido and Produto files); its register row is updated in place: no second row, the
    // new file, the order's current status. A cancelled order is listed in red and re-sent with its
    // inactive flag. Visilog re-sends every client ("A"), also the one registered as sent.
    void reenviaPorLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QStringList>("clientes");
        const QString gerado = QStringLiteral("Arquivo gerado com sucesso!");
        const QString gerados = QStringLiteral("Arquivos gerados com sucesso!");
        const QStringList clientesDoFixture{"3 P CLI01012026.xlsx", "4 E CLI01012026.xlsx"};
        QTest::newRow("1 generic planner") << 1 << QStringList{"CLI.txt", "PED.txt"} << QStringList{gerado}
                                           << clientesDoFixture;
        QTest::newRow("2 Visilog") << 2 << QStringList{"CLI.xlsx", "PED.xlsx"} << QStringList{gerado}
                                   << QStringList{"1 E CLI", "3 E CLI", "4 E CLI"};
        QTest::newRow("3 Pathfind") << 3
                                    << QStringList{"REMESSA_CLIENTE.txt", "REMESSA_PEDIDO.txt", "REMESSA_PRODUTO.txt"}
                                    << QStringList{gerados} << clientesDoFixture;
        QTest::newRow("5 Roadnet") << 5 << QStringList{"Pedido.txt", "Produto.txt", "REMESSA_CLIENTE.txt"}
                                   << QStringList{gerado, gerados} << clientesDoFixture;
    }
    void reenviaPorLayout()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, esperados);
        QFETCH(QStringList, mensagens);
        QFETCH(QStringList, clientes);
        preparaEnviados(layout);
        const int cancelado = layout * 100 + 3;
        if (layout == 1)
            fixture->exec(QStringLiteral("UPDATE norda_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = %1")
                              .arg(cancelado));
        const QStringList ids = idsDoRegistro();
        abre(layout, "tabPedidoEnviado");
        auto *grid = child<ui::DataGrid>("cxGridEnviados");
        QCOMPARE(grid->rowsInDisplayOrder().size(), 4);
        child<QToolButton>("b_SelecionarTodosEnviados")->click();
        (*dialogs)->questionAnswers = {true};

        child<QToolButton>("B_Gerar")->click();

        QCOMPARE((*dialogs)->texts(Kind::Question), QStringList{kReenvio});
        // One message ends the re-send, led by the success text of its last file.
        const QStringList informacoes = (*dialogs)->texts(Kind::Information);
        QCOMPARE(informacoes.size(), 1);
        QCOMPARE(informacoes.first().section(u'\n', 0, 0), mensagens.constLast());
        QVERIFY((*dialogs)->texts(Kind::Error).isEmpty());
        QStringList nomes;
        for (const QString &nome : arquivos())
            nomes << semCarimbo(nome);
        QCOMPARE(nomes, esperados);
        QString arquivoPedidos;
        QString arquivoClientes;
        for (const QString &nome : arquivos()) {
            const QString arquivo = QDir(pasta).filePath(nome);
            const QString base = semCarimbo(nome);
            if (base.startsWith(u"PED") || base.startsWith(u"REMESSA_PEDIDO") || base.startsWith(u"Pedido"))
                arquivoPedidos = arquivo;
            if (base.startsWith(u"CLI"))
                arquivoClientes = arquivo;
            QString esperado = QStringLiteral(EXPORT_DATA "/layout%1/").arg(layout) + base;
            if (layout == 2 && base == u"CLI.xlsx")
                esperado = QStringLiteral(EXPORT_DATA "/reenvio/CLI.xlsx");
            QByteArray conteudoEsperado = conteudo(esperado + (base.endsWith(u".xlsx") ? ".dump" : ""));
            if (layout == 1 && base == u"PED.txt") {
                // The cancelled order's line carries the inactive flag after the two 15-character codes.
                const int linha = int(conteudoEsperado.indexOf(QByteArray(QByteArray::number(cancelado) + ' ')));
                QVERIFY(linha > 0);
                conteudoEsperado[linha + 3] = 'S';
            }
            QCOMPARE(base.endsWith(u".xlsx") ? planilhaComoTexto(arquivo) : conteudo(arquivo), conteudoEsperado);
        }

        QStringList registro;
        for (int n = 1; n <= 4; ++n) {
            const QString situacao = layout == 1 && layout * 100 + n == cancelado ? QStringLiteral("C") : QStringLiteral("F");
            registro << QStringLiteral("%1 %2 E %3").arg(layout * 100 + n).arg(situacao, arquivoPedidos);
        }
        QCOMPARE(registroPedidos(), registro);
        QCOMPARE(idsDoRegistro(), ids);
        QStringList registroCli = registroClientes();
        if (!arquivoClientes.isEmpty())
            registroCli.replaceInStrings(arquivoClientes, QStringLiteral("CLI"));
        QCOMPARE(registroCli, clientes);

        // Searched again: still sent, marks dropped, the cancelled order red.
        QCOMPARE(window->Q_PedidosEnviados->rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(window->Q_PedidosEnviados->value(row, "SELECIONADO").toInt(), 0);
        if (layout == 1)
            QCOMPARE(grid->view()->model()->index(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(child<QFrame>("pnlProgressBar")->isHidden());
    }

    // Only the marked rows that pass the grid's filter go; a "No", nothing marked (layouts 1 and 2),
    // or a registration that fails leaves the earlier register rows as they were and no file.
    void reenvioQueNaoAcontece_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("erros");  // each error shown contains its text
        const QStringList semPedido{
            "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."};
        QTest::newRow("user says No") << 3 << "nao" << QStringList();
        QTest::newRow("1 nothing marked") << 1 << "nada marcado" << semPedido;
        QTest::newRow("3 nothing marked") << 3 << "nada marcado" << semPedido;
        QTest::newRow("5 marked rows hidden by the filter") << 5 << "filtro" << semPedido;
        // The server's refusal reaches the error window.
        QTest::newRow("2 registration fails") << 2 << "registro" << QStringList{"registro indisponível"};
        QTest::newRow("5 registration fails") << 5 << "registro" << QStringList{"registro indisponível"};
    }
    void reenvioQueNaoAcontece()
    {
        QFETCH(int, layout);
        QFETCH(QString, caso);
        QFETCH(QStringList, erros);
        preparaEnviados(layout);
        if (caso == u"registro")
            database->exec(QStringLiteral(
                "CREATE FUNCTION public.recusa() RETURNS trigger LANGUAGE plpgsql AS"
                " $$BEGIN RAISE EXCEPTION 'registro indisponível'; END$$;"
                "CREATE TRIGGER recusa BEFORE INSERT OR UPDATE ON norda_ven.pedido_integracao"
                " FOR EACH STATEMENT EXECUTE FUNCTION public.recusa()"));
        const QStringList antes = registroPedidos();
        const QStringList clientesAntes = registroClientes();
        abre(layout, "tabPedidoEnviado");
        if (caso != u"nada marcado")
            child<QToolButton>("b_SelecionarTodosEnviados")->click();
        if (caso == u"filtro")
            child<ui::DataGrid>("cxGridEnviados")->setUserFilter(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("xyz"));
        (*dialogs)->questionAnswers = {caso != u"nao"};

        child<QToolButton>("B_Gerar")->click();

        // With no marked order shown the re-send is refused before the question.
        const bool recusadoAntes = caso == u"nada marcado" || caso == u"filtro";
        QCOMPARE((*dialogs)->texts(Kind::Question), recusadoAntes ? QStringList() : QStringList{kReenvio});
        const QStringList mostrados = (*dialogs)->texts(Kind::Error);
        QCOMPARE(mostrados.size(), erros.size());
        for (int i = 0; i < erros.size(); ++i)
            QVERIFY2(mostrados.at(i).contains(erros.at(i)), qPrintable(mostrados.at(i)));
        QCOMPARE((*dialogs)->texts(Kind::Information), QStringList());
        QCOMPARE(arquivos(), QStringList());
        QCOMPARE(registroPedidos(), antes);
        QCOMPARE(registroClientes(), clientesAntes);
        QVERIFY(child<QFrame>("pnlProgressBar")->isHidden());
    }

    // The check spreadsheets: nothing on an empty list; the grid's rows in the file the user picks.
    void planilhasDeConferencia_data()
    {
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("botao");
        QTest::newRow("Pendentes") << "tabPedidoPendente" << "btnExportaExcel";
        QTest::newRow("Enviados") << "tabPedidoEnviado" << "SpeedButton1";
    }
    void planilhasDeConferencia()
    {
        QFETCH(QString, aba);
        QFETCH(QString, botao);
        abre(1, qPrintable(aba));
        child<QToolButton>(qPrintable(botao))->click();
        QVERIFY((*dialogs)->calls.isEmpty());

        preparaEnviados(1);
        fixture->addPendingOrder(150);
        child<QToolButton>("B_Localizar")->click();
        const QString arquivo = temp->filePath(QStringLiteral("conferencia.xlsx"));
        (*dialogs)->fileAnswers = {arquivo};
        child<QToolButton>(qPrintable(botao))->click();
        QCOMPARE((*dialogs)->texts(Kind::Information), QStringList{"Exportação do grid concluída."});
        const QByteArray planilha = planilhaComoTexto(arquivo);
        QCOMPARE(planilha.contains("150"), aba == u"tabPedidoPendente");
        QCOMPARE(planilha.contains("101"), aba == u"tabPedidoEnviado");
    }

    // "Imprimir": the ATENÇÃO message on an empty list; otherwise the preview of the grid as shown,
    // here rendered to PDF: A4 landscape, every row on a page.
    void imprimeBloqueados()
    {
        abre(1, "tabPedidosInconsistente");
        child<QToolButton>("SpeedButton3")->click();
        QCOMPARE((*dialogs)->texts(Kind::Message),
                 QStringList{"ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"});
        QCOMPARE((*dialogs)->texts(Kind::PrintPreview), QStringList());

        // Order numbers as long as a real one: the printout cut them to "20…".
        constexpr int primeiro = 2026031001;
        for (int pedido = primeiro; pedido < primeiro + 75; ++pedido)
            fixture->addPendingOrder(pedido);
        fixture->exec(QStringLiteral("UPDATE norda_ven.pedido SET situacao_sintegra = 'B'"));
        // A client whose names alone are wider than the page: they wrap, nothing else gives way.
        fixture->exec(QStringLiteral(
            "UPDATE norda_fin.cliente SET razao_social = 'Distribuidora de Carnes, Frios e Derivados do Interior Paulista Sociedade Limitada Filial 12', "
            "nome_fantazia = 'Casa de Carnes Bom Corte do Mercado Municipal da Cantareira' WHERE codigo_cliente = 1"));
        child<QToolButton>("B_Localizar")->click();
        QCOMPARE(window->Q_PedidosInconsistente->rowCount(), 75);
        const QString pdf = temp->filePath(QStringLiteral("bloqueados.pdf"));
        QPageLayout layout;
        QList<int> porPagina;
        (*dialogs)->onPrintPreview = [&](QPrinter *printer, const ui::Dialogs::PaintDocument &paint) {
            layout = printer->pageLayout();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            paint(printer);
        };

        child<QToolButton>("SpeedButton3")->click();

        QCOMPARE((*dialogs)->texts(Kind::PrintPreview).size(), 1);
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));
        const QByteArray documento = conteudo(pdf);
        QVERIFY(documento.startsWith("%PDF"));
        // Every page A4 landscape in points: 842 wide, 595 high.
        const QString texto = QString::fromLatin1(documento);
        const QRegularExpression caixa(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
        const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
        const int paginas = int(texto.count(pagina));
        QVERIFY(paginas >= 2);
        int caixas = 0;
        for (auto m = caixa.globalMatch(texto); m.hasNext(); ++caixas) {
            const QRegularExpressionMatch medidas = m.next();
            QCOMPARE(qRound(medidas.captured(1).toDouble()), 842);
            QCOMPARE(qRound(medidas.captured(2).toDouble()), 595);
        }
        QCOMPARE(caixas, paginas);

        // Every text whole in the document's text: each order number, reason and date; the header
        // of every page names the company, the searched period, the print date and the page count.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils, scripts/install-deps) is not installed");
        QProcess extrai;
        extrai.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(extrai.waitForFinished(10000));
        QCOMPARE(extrai.exitCode(), 0);
        // Compatibility form: the PDF's text has ligatures ("ﬁ") where the grid has two letters.
        const QString impresso =
            QString::fromUtf8(extrai.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        for (int pedido = primeiro; pedido < primeiro + 75; ++pedido)
            QVERIFY2(impresso.contains(QString::number(pedido)), qPrintable(QString::number(pedido)));
        QVERIFY(!impresso.contains(QChar(0x2026)));  // nothing elided
        QCOMPARE(int(impresso.count(QStringLiteral("Bloqueado"))), 75);  // the reason may wrap between words
        QCOMPARE(int(impresso.count(QStringLiteral("SEFAZ"))), 75);
        QCOMPARE(int(impresso.count(QStringLiteral("10/03/2026"))), 75);
        const QString empresa = child<QComboBox>("cmbEmpresa")->currentText();
        QCOMPARE(int(impresso.count(QStringLiteral("Empresa: ") + empresa)), paginas);
        QCOMPARE(int(impresso.count(QStringLiteral("Período: 01/03/2026 a 31/03/2026"))), paginas);
        QCOMPARE(int(impresso.count(QStringLiteral("Impresso em: ") + dataHoraServidor().toString("dd/MM/yyyy"))),
                 paginas);
        for (int p = 1; p <= paginas; ++p)  // at the top and at the foot of the page
            QCOMPARE(int(impresso.count(QStringLiteral("Página %1 de %2").arg(p).arg(paginas))), 2);

        // The same drawing reports the rows of each page: all 75, on as many pages as the PDF has.
        QPrinter outra(QPrinter::HighResolution);
        routing::RelatorioPedidosBloqueados::preparaImpressora(outra);
        outra.setOutputFormat(QPrinter::PdfFormat);
        outra.setOutputFileName(temp->filePath(QStringLiteral("contagem.pdf")));
        porPagina = routing::RelatorioPedidosBloqueados(child<ui::DataGrid>("cxGridInconsistentes")->view()->model(),
                                                        {window->windowTitle(), empresa, RoutingFixture::periodStart(),
                                                         RoutingFixture::periodEnd(), dataHoraServidor()})
                        .imprime(&outra);
        QCOMPARE(porPagina.size(), paginas);
        int linhas = 0;
        for (int n : porPagina)
            linhas += n;
        QCOMPARE(linhas, 75);
    }
};

QTEST_MAIN(SentOrdersTest)
#include "tst_sent_orders.moc"
