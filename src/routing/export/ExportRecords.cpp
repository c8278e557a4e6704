/*
 * Builds one export record from one row of an order list. Each builder reads fields through a
 * short-lived Linha view over the row. The planner and REMESSA records pad texts to fixed widths.
 * The Visilog records only cut long texts. The builders share no state, and the caller picks the
 * one its layout needs.
 */
#include "ExportRecords.h"

#include "Completa.h"
#include "frame/FormatSettings.h"
#include "frame/TextHelpers.h"
#include "frame/db/Dataset.h"

namespace norda::routing {

namespace {

// This is the pad character that every completaEsquerda and completaDireita call below receives.
const QString kBlank = QStringLiteral(" ");

// One row of an order list, read field by field.
struct Linha {
    // The dataset is held by reference, so a Linha must not outlive it; each builder keeps its
    // Linha local.
    const db::Dataset &lista;
    int row;

    // A null value comes back as an empty string here, as 0.0 from numero and as a null QDate from
    // data, following QVariant's conversions.
    QString texto(const char *field) const { return lista.value(row, QString::fromLatin1(field)).toString(); }
    double numero(const char *field) const { return lista.value(row, QString::fromLatin1(field)).toDouble(); }
    QDate data(const char *field) const { return lista.value(row, QString::fromLatin1(field)).toDate(); }
    QString numeroFormatado(const char *picture, const char *field) const
    {
        // The picture and the current format settings decide the decimal separator; for example,
        // 12.5 becomes "000000012.500000" with that separator.
        return FormatSettings::current().formatFloat(QString::fromLatin1(picture), numero(field));
    }
};

} // namespace

TPedidoRoteirizador pedidoRoteirizador(const db::Dataset &lista, int row)
{
    const Linha l{lista, row};
    TPedidoRoteirizador r;
    // The header documents this as right-aligned in 15, so code "123" gains 12 leading blanks.
    r.FIdCliente = completaEsquerda(l.texto("CODIGO_CLIENTE"), 15, kBlank);
    r.FNumeroPedido = completaEsquerda(l.texto("SEQUENCIAL_PEDIDO"), 15, kBlank);
    r.FPedidoInativo = completaDireita(l.texto("PEDIDO_INATIVO"), 1, kBlank);
    r.FPeso = l.numeroFormatado("000000000.000000", "TOTAL_PESO");
    r.FVolume = l.numeroFormatado("000000000.000000", "TOTAL_QTDE");
    r.FSituacaoPedido = l.texto("SITUACAO");
    return r;
}

TClienteRoteirizador clienteRoteirizador(const db::Dataset &lista, int row)
{
    const Linha l{lista, row};
    TClienteRoteirizador r;
    r.FId = completaEsquerda(l.texto("CODIGO_CLIENTE"), 15, kBlank);
    r.FNome = completaDireita(l.texto("RAZAO_SOCIAL"), 60, kBlank);
    r.FEndereco = completaDireita(l.texto("ENDERECO"), 50, kBlank);
    r.FCidade = completaDireita(l.texto("CIDADE"), 30, kBlank);
    r.FEstado = completaDireita(l.texto("ESTADO"), 20, kBlank);
    r.FCep = completaEsquerda(l.texto("CEP"), 10, kBlank);
    r.FTelefone = completaEsquerda(l.texto("TELEFONE"), 20, kBlank);
    r.FFax = completaEsquerda(l.texto("FAX"), 20, kBlank);
    return r;
}

TPedidoRastreador pedidoRastreador(const db::Dataset &lista, int row)
{
    const Linha l{lista, row};
    TPedidoRastreador r;
    r.FDocumento = l.texto("SEQUENCIAL_PEDIDO");
    r.FCNPJCliente = l.texto("CODIGO_CLIENTE");
    // Visilog fields are cut to a maximum length but never padded.
    r.FNome = primeirosCaracteres(l.texto("NOME_FANTAZIA"), 50);
    r.FDTPrevistaOperacao = l.data("DATA_ENTREGA");
    r.FPeso = l.numero("TOTAL_PESO");
    r.FVolume = l.numero("TOTAL_QTDE");
    r.FValor = l.numero("VALOR_TOTAL");
    r.FTempoServico = l.numero("TEMPO_SERVICO");
    r.FEndereco = primeirosCaracteres(l.texto("ENDERECO"), 50);
    r.FNumero = l.texto("NUMERO");
    r.FBairro = primeirosCaracteres(l.texto("BAIRRO"), 30);
    r.FCidade = primeirosCaracteres(l.texto("CIDADE"), 30);
    r.FEstadoUF = l.texto("UF");
    r.FCEP = l.texto("CEP");
    r.FSituacaoPedido = l.texto("SITUACAO");
    return r;
}

TClienteRastreador clienteRastreador(const db::Dataset &lista, int row, const QString &idEntrada)
{
    const Linha l{lista, row};
    TClienteRastreador r;
    // The caller chooses "I" or "A"; it is stored unchanged.
    r.FIDEntrada = idEntrada;
    r.FCNPJ = l.texto("CODIGO_CLIENTE");
    r.FNome = primeirosCaracteres(l.texto("RAZAO_SOCIAL"), 50);
    r.FEndereco = primeirosCaracteres(l.texto("ENDERECO"), 50);
    r.FNumero = l.texto("NUMERO");
    r.FBairro = primeirosCaracteres(l.texto("BAIRRO"), 30);
    r.FCidade = primeirosCaracteres(l.texto("CIDADE"), 30);
    r.FEstadoUF = l.texto("UF");
    r.FCEP = l.texto("CEP");
    // This is read as a number because FCodRegiao is a double, so a non-numeric value gives 0.
    r.FCodRegiao = l.numero("SEQUENCIAL_REGIAO_VENDA");
    r.FDescRegiao = primeirosCaracteres(l.texto("NOME"), 30);
    return r;
}

} // namespace norda::routing
