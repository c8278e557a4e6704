// The pre-flight check of an export, per kind of finding, on one order at a time.

#include "routing/export/ConferenciaExportacao.h"

#include <QtTest>

using namespace norda::routing;

// Tests the per-order pre-flight check achadosDoPedido. Each data row starts from one order that
// raises no finding, changes a single field, and compares the findings, written as "kind code:
// message", with the expected list. The check is given the layout and a largest-vehicle capacity
// of 12000. The layout decides how texts are judged: layout 1 writes characters outside its code
// page as '?', layout 2 keeps them, and layout 3 cuts the name at 30 characters. A separate test
// passes no capacity at all.
class ConferenciaExportacaoTest : public QObject {
    Q_OBJECT

    static PedidoConferido bomPedido()
    {
        // This baseline order passes every check, as the "nothing to tell" row proves. Its
        // latitude uses a dot and its longitude a comma, and both are accepted.
        PedidoConferido p;
        p.pedido = 7;
        p.latitude = QStringLiteral("-23.5505");
        p.longitude = QStringLiteral("-46,6333");
        p.cep = QStringLiteral("01001000");
        p.rua = QStringLiteral("Rua das Flores");
        p.cidade = QStringLiteral("São Paulo");
        p.peso = 120.5;
        p.volume = 3;
        p.textos = {{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Açougue Bom Corte Ltda")}};
        return p;
    }

private Q_SLOTS:
    void achados_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QStringList>("esperado");  // "kind: message"

        const QString nome = QStringLiteral("RAZAO_SOCIAL");
        // An empty campo leaves the baseline untouched, so the expected list is empty.
        QTest::newRow("nothing to tell") << 1 << QString() << QVariant() << QStringList();
        QTest::newRow("no latitude") << 1 << "latitude" << QVariant() << QStringList{"sem_coordenadas: Cliente ou local de entrega sem coordenadas"};
        // A latitude of 95 and a non-numeric latitude give the same finding as a missing one.
        QTest::newRow("latitude out of range") << 1 << "latitude" << QVariant("95") << QStringList{"sem_coordenadas: Cliente ou local de entrega sem coordenadas"};
        QTest::newRow("latitude not a number") << 1 << "latitude" << QVariant("S23") << QStringList{"sem_coordenadas: Cliente ou local de entrega sem coordenadas"};
        QTest::newRow("no postal code") << 1 << "cep" << QVariant("") << QStringList{"cep_ausente: Sem CEP"};
        QTest::newRow("postal code of 7 digits") << 1 << "cep" << QVariant("0100100") << QStringList{"cep_invalido: CEP \"0100100\" não tem 8 dígitos"};
        // A street holding only a space counts as missing, and gives the same finding as an empty
        // city.
        QTest::newRow("no street") << 1 << "rua" << QVariant(" ") << QStringList{"sem_rua_ou_cidade: Sem rua ou cidade"};
        QTest::newRow("no city") << 1 << "cidade" << QVariant("") << QStringList{"sem_rua_ou_cidade: Sem rua ou cidade"};
        QTest::newRow("weight missing") << 1 << "peso" << QVariant() << QStringList{"peso_zero: Peso zero ou ausente"};
        // A zero weight gives the same finding as a missing weight.
        QTest::newRow("weight zero") << 1 << "peso" << QVariant(0.0) << QStringList{"peso_zero: Peso zero ou ausente"};
        QTest::newRow("volume zero") << 1 << "volume" << QVariant(0) << QStringList{"volume_zero: Volume zero"};
        // 15000.25 kg exceeds the 12000 passed by achados, and the message shows both values with
        // two decimals.
        QTest::newRow("heavier than the largest vehicle") << 1 << "peso" << QVariant(15000.25)
            << QStringList{"peso_acima_capacidade: Peso de 15000.25 kg acima da capacidade do maior veículo ativo (12000.00 kg)"};
        // In layout 1, "Ł" and "ź" each become '?' while "ó" is kept, so the name is reported as
        // changed.
        QTest::newRow("name outside the code page") << 1 << nome << QVariant("Açougue Łódź")
            << QStringList{"texto_alterado: Razão Social: \"Açougue Łódź\" será gravado como \"Açougue ?ód?\""};
        QTest::newRow("workbooks keep every character") << 2 << nome << QVariant("Açougue Łódź") << QStringList();
        // Layout 3 keeps only "Distribuidora de Carnes do Val", the first 30 characters. The next
        // row shows that layout 1 fits the same name without a finding.
        QTest::newRow("name cut at 30 in REMESSA") << 3 << nome << QVariant("Distribuidora de Carnes do Vale Ltda")
            << QStringList{"texto_alterado: Razão Social: \"Distribuidora de Carnes do Vale Ltda\" será gravado como \"Distribuidora de Carnes do Val\""};
        QTest::newRow("the same name fits 60 in the generic file") << 1 << nome << QVariant("Distribuidora de Carnes do Vale Ltda") << QStringList();
        QTest::newRow("accents are not a change in REMESSA") << 5 << nome << QVariant("Açougue São João") << QStringList();
    }

    void achados()
    {
        QFETCH(int, layout);
        QFETCH(QString, campo);
        QFETCH(QVariant, valor);
        QFETCH(QStringList, esperado);
        PedidoConferido p = bomPedido();
        // Only the field named by campo is replaced. For any other name, textos is replaced by a
        // map holding just that entry.
        if (campo == u"latitude") p.latitude = valor;
        else if (campo == u"longitude") p.longitude = valor;
        else if (campo == u"cep") p.cep = valor.toString();
        else if (campo == u"rua") p.rua = valor.toString();
        else if (campo == u"cidade") p.cidade = valor.toString();
        else if (campo == u"peso") p.peso = valor;
        else if (campo == u"volume") p.volume = valor;
        else if (!campo.isEmpty()) p.textos = {{campo, valor.toString()}};

        QStringList achados;
        for (const Achado &a : achadosDoPedido(p, layout, 12000))
            achados << codigoTipoAchado(a.tipo) + QStringLiteral(": ") + a.mensagem;
        QCOMPARE(achados, esperado);
    }

    void unknownCapacityIsNotChecked()
    {
        PedidoConferido p = bomPedido();
        p.peso = 1e9;
        // With an empty QVariant as capacity, the capacity check is skipped, so even a weight of
        // 1e9 raises no finding.
        QVERIFY(achadosDoPedido(p, 1, QVariant()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(ConferenciaExportacaoTest)
#include "tst_conferencia_exportacao.moc"
