/*
 * Serves a postal-code SOAP service on loopback. install registers one handler on the service
 * path; the handler parses each request with soap::readCall, answers a wrong pHashAut with a
 * fault, and then dispatches on the operation name. ConsultaCep looks the code up in two fixed
 * tables, and ConsultaEndereco slices the address table. Both build their reply with result, which
 * writes an rpc/encoded SOAP-ENC array of CepStruct items inside the shared kStyle envelope.
 */
#include "CepServiceFake.h"

#include "FakeServer.h"
#include "SoapStandIn.h"

#include <QHash>
#include <QXmlStreamWriter>

namespace norda::fakes {
namespace {

// One array item; result writes its six fields in this order, each as an xsd:string element.
struct Cep {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};

// Codes only ConsultaCep returns; the function-local static is built once, so the returned
// reference stays valid for every request.
const QList<Cep> &knownCeps()
{
    static const QList<Cep> ceps{
        {"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SAO PAULO", "BELA VISTA"},
        {"3304557", "20040020", "AVENIDA RIO BRANCO", "RJ", "RIO DE JANEIRO", "CENTRO"},
        {"35O9502", "13000000", "RUA SEM CODIGO", "SP", "CAMPINAS", "CENTRO"},
    };
    return ceps;
}

// Address search results in the order ConsultaEndereco returns them; ConsultaCep also finds these
// codes, after knownCeps.
const QList<Cep> &addressResults()
{
    static const QList<Cep> ceps{
        {"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SAO PAULO", "BELA VISTA"},
        {"3550308", "01310200", "AVENIDA PAULISTA", "SP", "SAO PAULO", "BELA VISTA"},
        {"3550308", "01311000", "AVENIDA PAULISTA", "SP", "SAO PAULO", "CERQUEIRA CESAR"},
    };
    return ceps;
}

// rpc/encoded, as the postal-code service answers.
const soap::Style kStyle{"SOAP-ENV",
                         {{"http://www.w3.org/2001/XMLSchema", "xsd"},
                          {"http://www.w3.org/2001/XMLSchema-instance", "xsi"},
                          {"http://schemas.xmlsoap.org/soap/encoding/", "SOAP-ENC"}}};

// Every error, including a wrong key, the failing code and an unknown operation, becomes a
// SOAP-ENV:Server fault in the same rpc/encoded style.
FakeReply fault(const QString &text) { return soap::fault(kStyle, QStringLiteral("SOAP-ENV:Server"), text); }

// Wraps the list as <operation>Response/return typed SOAP-ENC:Array with arrayType
// NS2:CepStruct[n]; an empty list gives CepStruct[0] and no items, which is how an unknown code is
// answered.
FakeReply result(const QString &operation, const QList<Cep> &ceps)
{
    return FakeReply{200,
                     soap::envelope(kStyle, [&](QXmlStreamWriter &w) {
                         w.writeStartElement(CepServiceFake::ns, operation + "Response");
                         // NS2 is declared here because the arrayType and xsi:type values name it
                         // inside attribute text, where the writer would not declare the prefix by
                         // itself.
                         w.writeNamespace("urn:ActionWebService", "NS2");
                         w.writeStartElement("return");
                         w.writeAttribute("http://www.w3.org/2001/XMLSchema-instance", "type", "SOAP-ENC:Array");
                         w.writeAttribute("http://schemas.xmlsoap.org/soap/encoding/", "arrayType",
                                          QStringLiteral("NS2:CepStruct[%1]").arg(ceps.size()));
                         for (const Cep &c : ceps) {
                             w.writeStartElement("item");
                             w.writeAttribute("http://www.w3.org/2001/XMLSchema-instance", "type", "NS2:CepStruct");
                             const QList<QPair<QString, QString>> fields{{"cod_munic", c.cod_munic}, {"cep", c.cep},
                                                                         {"endereco", c.endereco}, {"uf", c.uf},
                                                                         {"nome_munic", c.nome_munic}, {"bairro", c.bairro}};
                             for (const auto &[name, value] : fields) {
                                 w.writeStartElement(name);
                                 w.writeAttribute("http://www.w3.org/2001/XMLSchema-instance", "type", "xsd:string");
                                 w.writeCharacters(value);
                                 w.writeEndElement();
                             }
                             w.writeEndElement();
                         }
                         w.writeEndElement();
                         w.writeEndElement();
                     }),
                     {{"Content-Type", "text/xml; charset=utf-8"}},
                     0};
}

} // namespace

CepServiceFake::CepServiceFake(QString accessKey) : m_accessKey(std::move(accessKey)) {}

void CepServiceFake::install(FakeServer &server) const
{
    // The key is copied into the handler, so the handler does not depend on this object once it is
    // installed.
    const QString key = m_accessKey;
    server.answer(QString::fromLatin1(path), [key](const ReceivedRequest &request) {
        const soap::Call call = soap::readCall(request.body, CepServiceFake::ns);
        if (call.arguments.value(QStringLiteral("pHashAut")) != key)
            return fault(QStringLiteral("Chave de acesso inválida"));
        if (call.operation == u"ConsultaCep") {
            const QString cep = call.arguments.value(QStringLiteral("cep"));
            // Checked before the lookup, so this code always faults whatever the tables hold.
            if (cep == u"99999999")
                return fault(QStringLiteral("Falha interna do serviço"));
            // knownCeps is searched first; 01310100 is in both tables with the same fields, and
            // the first match returns a single item.
            for (const QList<Cep> *list : {&knownCeps(), &addressResults()})
                for (const Cep &c : *list)
                    if (c.cep == cep)
                        return result(call.operation, {c});
            return result(call.operation, {});
        }
        if (call.operation == u"ConsultaEndereco") {
            // A missing or non-numeric limit reads as 0, which like any negative value returns all
            // three; mid caps larger values, so limit 2 gives the first two and limit 10 all
            // three.
            const int limit = call.arguments.value(QStringLiteral("limit")).toInt();
            return result(call.operation, addressResults().mid(0, limit > 0 ? limit : addressResults().size()));
        }
        return fault(QStringLiteral("Operação desconhecida: ") + call.operation);
    });
}

} // namespace norda::fakes
