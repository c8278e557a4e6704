/*
 * Builds the document manager's registration-query answers as XML text: retConsCad wraps a status,
 * reason, number, state and zero or more infCad blocks, each filled from a Registration whose
 * defaults give one full address. install captures the expected Basic credentials and both delays
 * by value and registers one handler on the path. Each request goes through answerFor, which
 * checks authorization and then picks a reply by the digits of CNPJConsCad. The handler then
 * raises the reply's delay to at least answerDelayMs.
 */
#include "EdocManagerFake.h"

#include "FakeServer.h"

#include <QList>
#include <algorithm>

namespace norda::fakes {
namespace {

// The name fields already hold XML character and entity references and are inserted unescaped;
// setting a field to a null QString drops its element.
struct Registration {
    QString ie;
    QString cSit;
    QString xNome = QStringLiteral("FRIGOR&#205;FICO BOI &amp; CIA LTDA");
    QString xFant = QStringLiteral("BOI &amp; CIA");
    QString xLgr = QStringLiteral("AVENIDA PAULISTA");
    QString xCpl = QStringLiteral("SALA 5");
    QString nro = QStringLiteral("1000");
    QString xBairro = QStringLiteral("BELA VISTA");
    QString xMun = QStringLiteral("SAO PAULO");
    QString cMun = QStringLiteral("3550308");
    QString cep = QStringLiteral("01.310-100");
};

// A null value gives no element at all, while an empty non-null one gives <tag></tag>; the
// fixtures use QString() to leave out xMun and xCpl.
QString element(const QString &tag, const QString &value)
{
    return value.isNull() ? QString() : QStringLiteral("<%1>%2</%1>").arg(tag, value);
}

QString infCad(const QString &cnpj, const QString &uf, const Registration &r)
{
    // An empty or null IE is written as the empty element <IE/>.
    const QString ie = r.ie.isEmpty() ? QStringLiteral("<IE/>") : element(QStringLiteral("IE"), r.ie);
    return QStringLiteral("<infCad>") + ie + element(QStringLiteral("CNPJ"), cnpj) + element(QStringLiteral("UF"), uf) +
           element(QStringLiteral("cSit"), r.cSit) + QStringLiteral("<indCredNFe>1</indCredNFe>") +
           element(QStringLiteral("xNome"), r.xNome) + element(QStringLiteral("xFant"), r.xFant) +
           QStringLiteral("<xRegApur>NORMAL - REGIME PERI&#211;DICO DE APURA&#199;&#195;O</xRegApur>"
                          "<CNAE>1011201</CNAE><dIniAtiv>2001-05-10</dIniAtiv><ender>") +
           element(QStringLiteral("xLgr"), r.xLgr) + element(QStringLiteral("nro"), r.nro) +
           element(QStringLiteral("xCpl"), r.xCpl) + element(QStringLiteral("xBairro"), r.xBairro) +
           element(QStringLiteral("cMun"), r.cMun) + element(QStringLiteral("xMun"), r.xMun) +
           element(QStringLiteral("CEP"), r.cep) + QStringLiteral("</ender></infCad>");
}

// The filler goes after the last infCad and before </infCons>, so it lengthens the body without
// adding data.
QString retConsCad(const QString &cStat, const QString &xMotivo, const QString &cnpj, const QString &uf,
                   const QList<Registration> &registrations, const QString &filler = {})
{
    QString body = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                  "<retConsCad versao=\"2.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons>"
                                  "<verAplic>FAKE-1.0</verAplic>") +
                   element(QStringLiteral("cStat"), cStat) + element(QStringLiteral("xMotivo"), xMotivo) +
                   element(QStringLiteral("UF"), uf) + element(QStringLiteral("CNPJ"), cnpj) +
                   QStringLiteral("<dhCons>2026-01-05T10:00:00-03:00</dhCons>");
    for (const Registration &r : registrations)
        body += infCad(cnpj, uf, r);
    return body + filler + QStringLiteral("</infCons></retConsCad>");
}

// Keeps only ASCII digits, so a formatted number such as 11.222.333/0001-81 reaches the same
// branch as 11222333000181.
QString soDigitos(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

// Every XML-typed answer, including the exception and HTML bodies, is a 200 with the given delay.
FakeReply xml(const QString &text, int delayMs = 0)
{
    return FakeReply{200, text.toUtf8(), {{"Content-Type", "application/xml; charset=utf-8"}}, delayMs};
}

} // namespace

EdocManagerFake::EdocManagerFake(QString user, QString password, int slowDelayMs, int answerDelayMs)
    : m_user(std::move(user)), m_password(std::move(password)), m_slowDelayMs(slowDelayMs), m_answerDelayMs(answerDelayMs)
{
}

void EdocManagerFake::install(FakeServer &server) const
{
    // Basic followed by base64 of user:password, compared byte for byte with the request's header.
    const QByteArray expectedAuth = "Basic " + (m_user + u':' + m_password).toUtf8().toBase64();
    const int slow = m_slowDelayMs;
    const int delay = m_answerDelayMs;
    // The lambda holds copies, not this object, so install works on a temporary, as bench_sefaz
    // calls it.
    server.answer(QString::fromLatin1(path), [expectedAuth, slow, delay](const ReceivedRequest &request) {
        FakeReply reply = answerFor(expectedAuth, slow, request);
        // The larger delay wins: with answerDelayMs 300 the slow number still waits slowDelayMs
        // and every other answer waits 300 ms.
        reply.delayMs = std::max(reply.delayMs, delay);
        return reply;
    });
}

FakeReply EdocManagerFake::answerFor(const QByteArray &expectedAuth, int slow, const ReceivedRequest &request)
{
    {
        // Checked first, so a wrong or missing header gets 401 whatever number was queried.
        if (request.header("Authorization") != expectedAuth)
            return FakeReply{401, "unauthorized", {{"WWW-Authenticate", "Basic realm=\"eDoc\""}}, 0};
        // Fully decoded so percent-encoded punctuation in the number is decoded before soDigitos
        // strips it.
        const QString cnpj = soDigitos(request.query.queryItemValue(QStringLiteral("CNPJConsCad"), QUrl::FullyDecoded));
        const QString uf = request.query.queryItemValue(QStringLiteral("UF"), QUrl::FullyDecoded);
        const QString one = QStringLiteral("Consulta cadastro com uma ocorr&#234;ncia");
        const QString many = QStringLiteral("Consulta cadastro com mais de uma ocorr&#234;ncia");
        auto reg = [](const QString &ie, const QString &cSit) {
            Registration r;
            r.ie = ie;
            r.cSit = cSit;
            return r;
        };
        if (cnpj == u"11222333000181")
            return xml(retConsCad(QStringLiteral("111"), one, cnpj, uf, {reg(QStringLiteral("110042490114"), QStringLiteral("1"))}));
        if (cnpj == u"22333444000192") {
            // A null IE gives <IE/>; clearing xMun and xCpl removes those elements, leaving the
            // town only as cMun.
            Registration r = reg(QString(), QStringLiteral("0"));
            r.xMun = QString();
            r.xCpl = QString();
            return xml(retConsCad(QStringLiteral("111"), one, cnpj, uf, {r}));
        }
        if (cnpj == u"33444555000103" || cnpj == u"44555666000114") {
            // Only the first of the two numbers has its second registration enabled; the third
            // registration carries an unformatted postal code.
            const QString second = cnpj == u"33444555000103" ? QStringLiteral("1") : QStringLiteral("0");
            Registration r1 = reg(QStringLiteral("111"), QStringLiteral("0"));
            Registration r2 = reg(QStringLiteral("222"), second);
            Registration r3 = reg(QStringLiteral("333"), QStringLiteral("0"));
            r2.xNome = QStringLiteral("SEGUNDA FILIAL");
            r3.xNome = QStringLiteral("TERCEIRA FILIAL");
            r3.cep = QStringLiteral("20040020");
            return xml(retConsCad(QStringLiteral("112"), many, cnpj, uf, {r1, r2, r3}));
        }
        if (cnpj == u"55666777000125")
            return xml(QStringLiteral("br.com.edoc.EspdManNFeException|Falha na comunicacao com a SEFAZ; "
                                      "EXCEPTION ao consultar"));
        if (cnpj == u"66777888000136") {
            const QString base = retConsCad(QStringLiteral("111"), one, cnpj, uf, {reg(QStringLiteral("9"), QStringLiteral("1"))});
            // The comment markers take 4 + 3 = 7 characters, and base is built with the same
            // registration, so the padded body is exactly 4001 characters.
            const int pad = 4001 - int(base.size()) - 7;  // "<!--" + "-->"
            return xml(retConsCad(QStringLiteral("111"), one, cnpj, uf, {reg(QStringLiteral("9"), QStringLiteral("1"))},
                                  QStringLiteral("<!--") + QString(pad, u'x') + QStringLiteral("-->")));
        }
        if (cnpj == u"77888999000147")
            return xml(retConsCad(QStringLiteral("111"), one, cnpj, uf, {reg(QStringLiteral("7"), QStringLiteral("1"))}), slow);
        if (cnpj == u"88999000000158")
            return FakeReply{500, "Internal Server Error", {{"Content-Type", "text/plain"}}, 0};
        if (cnpj == u"99000111000169")
            return xml(QStringLiteral("<html><body>Servi&#231;o em manuten&#231;&#227;o</body></html>"));
        // Volume numbers: the digit at index 12 is the kind, and characters 2 to 10 become the IE.
        // 90000000012330 gives kind 3, cSit 1 and IE 000000012.
        if (cnpj.size() == 14 && cnpj.startsWith(u"90")) {
            const int kind = cnpj.at(12).digitValue();
            // soDigitos left only digits, so kind is 0 to 9; kind 7 matches no branch here and
            // falls through to the 259 default.
            if (kind <= 6)
                return xml(retConsCad(QStringLiteral("111"), one, cnpj, uf,
                                      {reg(cnpj.mid(2, 9), kind <= 4 ? QStringLiteral("1") : QStringLiteral("0"))}));
            if (kind == 8)
                return FakeReply{500, "Internal Server Error", {{"Content-Type", "text/plain"}}, 0};
            if (kind == 9)
                return xml(QStringLiteral("br.com.edoc.EspdManNFeException|Falha na comunicacao com a SEFAZ"));
        }
        if (cnpj == u"12121212000112")
            return xml(retConsCad(QStringLiteral("108"), QStringLiteral("Servi&#231;o paralisado momentaneamente"),
                                  cnpj, uf, {}));
        // Any other number, including a volume client of kind 7, gets a 259 with no registrations.
        return xml(retConsCad(QStringLiteral("259"),
                              QStringLiteral("Rejei&#231;&#227;o: CNPJ da consulta n&#227;o cadastrado como contribuinte na UF"),
                              cnpj, uf, {}));
    }
}

} // namespace norda::fakes
