/*
 * Turns one dataset row into the text of a JSON object, following a MapaDeDados whose entries each
 * give a column, a JSON type and an optional API field name. jsonDaLinha assembles the bytes
 * itself, so numbers keep their exact decimal text, while strings and dates go through Qt's JSON
 * writer for escaping. The mapas namespace holds five global maps, built once by criaMapas and
 * deleted by liberaMapas. They are null until criaMapas runs, and a repeated criaMapas does
 * nothing until liberaMapas has cleared them.
 */
#include "DeDadosParaJSON.h"

#include "frame/db/Dataset.h"
#include "frame/db/Decimal.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace norda {

void MapaDeDados::adiciona(const QString &chave, QString coluna, TJSONTipoCampo tipo, QString campoApi)
{
    // emplace_back appends, so a repeated key adds a second entry rather than replacing the first.
    m_entradas.emplace_back(chave, std::make_unique<TDeDadosParaJSON>(std::move(coluna), tipo, std::move(campoApi)));
}

namespace {

// A text as a JSON string token, escaped by Qt's JSON writer.
QByteArray textoJson(const QString &texto)
{
    // The text is wrapped in a one-element array and written compactly, then the brackets are cut
    // away: a"b becomes ["a\"b"], and the result is "a\"b" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A number as a JSON number token from its exact decimal text ("-0.000001"); null when the value
// is no number. Qt's JSON values hold doubles, which would round a long decimal. An integer keeps
// its whole digits when its fraction is only zeros ("12.00", the scale of a numeric column), and is
// null for a real fraction, as a double's fraction always was.
QByteArray numeroJson(const QVariant &valor, bool inteiro)
{
    // Accepts an optional minus, no leading zeros and an optional fraction; "1e5", "+3", ".5" and
    // "007" all become null.
    static const QRegularExpression numero(QStringLiteral("^-?(0|[1-9]\\d*)(\\.\\d+)?$"));
    static const QRegularExpression fracaoNula(QStringLiteral("\\.0+$"));
    QString texto = db::decimalText(valor);
    // When decimalText gives nothing, only a string value is tried, trimmed: " 12.5 " gives
    // "12.5". Any other value leaves the text empty, fails the pattern and becomes null.
    if (texto.isEmpty() && valor.typeId() == QMetaType::QString)
        texto = valor.toString().trimmed();
    if (!numero.match(texto).hasMatch())
        return QByteArrayLiteral("null");
    if (inteiro) {
        // "12.00" becomes "12" and "-0.0" becomes "-0" and then "0"; "12.50" keeps its point and
        // so becomes null.
        texto.remove(fracaoNula);
        if (texto.contains(u'.'))
            return QByteArrayLiteral("null");
        if (texto == u"-0")
            texto = QStringLiteral("0");
    }
    return texto.toLatin1();
}

QByteArray valorJson(const QVariant &valor, TJSONTipoCampo tipo)
{
    // Checked before the type, so even a null string field is written as JSON null, never "".
    if (valor.isNull())
        return QByteArrayLiteral("null");
    switch (tipo) {
    case TJSONTipoCampo::tpNumeric:
    case TJSONTipoCampo::tpMoney:
        return numeroJson(valor, false);
    case TJSONTipoCampo::tpInteger:
        return numeroJson(valor, true);
    case TJSONTipoCampo::tpBoolean:
        // QVariant::toBool gives false for any value that does not convert.
        return valor.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case TJSONTipoCampo::tpDate:
        return valor.toDate().isValid() ? textoJson(valor.toDate().toString(QStringLiteral("yyyy-MM-dd")))
                                        : QByteArrayLiteral("null");
    case TJSONTipoCampo::tpDateTime:
        // Precise to the second, with no milliseconds and no zone.
        return valor.toDateTime().isValid()
            ? textoJson(valor.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
            : QByteArrayLiteral("null");
    case TJSONTipoCampo::tpString:
        break;
    }
    // tpString: a decimal value is written as its exact digits in quotes; any other value uses
    // QVariant::toString.
    const QString digitos = db::decimalText(valor);
    return textoJson(digitos.isEmpty() ? valor.toString() : digitos);
}

} // namespace

QByteArray jsonDaLinha(const MapaDeDados &mapa, const db::Dataset &dados, int linha)
{
    QByteArray json("{");
    for (qsizetype i = 0; i < mapa.count(); ++i) {
        const TDeDadosParaJSON &entrada = mapa.mapa(i);
        // An entry with no column, or with a column the dataset lacks, is skipped: its key is
        // omitted rather than written as null.
        const int coluna = entrada.NomeColunaDataSet().isEmpty() ? -1 : dados.fieldIndex(entrada.NomeColunaDataSet());
        if (coluna < 0)
            continue;
        const QString campo = entrada.NomeColunaAPI().isEmpty() ? entrada.NomeColunaDataSet() : entrada.NomeColunaAPI();
        // A comma goes before every pair but the first, since only the "{" precedes the first
        // pair; an empty result is "{}".
        if (json.size() > 1)
            json += ',';
        json += textoJson(campo) + ':' + valorJson(dados.value(linha, coluna), entrada.TipoDoCampoJSON());
    }
    return json + '}';
}

namespace mapas {

MapaDeDados *mapaTitulo = nullptr;
MapaDeDados *mapaTipoImpressao = nullptr;
MapaDeDados *mapaCedente = nullptr;
MapaDeDados *mapaConta = nullptr;
MapaDeDados *mapaConvenio = nullptr;

namespace {

using enum TJSONTipoCampo;

struct Campo {
    const char *coluna;  // empty: a service field without a column
    const char *campoApi;
    TJSONTipoCampo tipo = tpString;
};

// Title fields: keyed by column, or by the empty text when there is none.
MapaDeDados *mapaPorColuna(std::initializer_list<Campo> campos)
{
    auto *mapa = new MapaDeDados;
    for (const Campo &campo : campos)
        mapa->adiciona(QString::fromLatin1(campo.coluna), QString::fromLatin1(campo.coluna), campo.tipo,
                       QString::fromLatin1(campo.campoApi));
    return mapa;
}

// Issuer, account and agreement fields: keyed by the service field name, which is also the column.
MapaDeDados *mapaPorCampo(std::initializer_list<std::pair<const char *, TJSONTipoCampo>> campos)
{
    auto *mapa = new MapaDeDados;
    for (const auto &[nome, tipo] : campos)
        mapa->adiciona(QString::fromLatin1(nome), QString::fromLatin1(nome), tipo, QString());
    return mapa;
}

template <typename T>
void libera(T *&referencia)
{
    // The global is cleared before the delete, so it never points at a freed object; calling this
    // again deletes null and does nothing.
    T *objeto = referencia;
    referencia = nullptr;
    delete objeto;
}

} // namespace

void criaMapas()
{
    // Only mapaTitulo is tested, since all five maps are set together below.
    if (mapaTitulo)
        return;
    mapaTitulo = mapaPorColuna({
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
        {"EMAIL_FINANCEIRO", "SacadoEmail"},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
        {"BAIRRO", "SacadoEnderecoBairro"},
        {"CEP", "SacadoEnderecoCep"},
        {"CIDADE", "SacadoEnderecoCidade"},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
        {"ENDERECO", "SacadoEnderecoLogradouro"},
        {"SacadoEnderecoPais", "SacadoEnderecoPais"},
        {"UF", "SacadoEnderecoUf"},
        {"NOME_CLIENTE", "SacadoNome"},
        {"SacadoTelefone", "SacadoTelefone"},
        {"SacadoCelular", "SacadoCelular"},
        {"DATA_EMISSAO", "TituloDataEmissao"},
        {"DATA_VENCIMENTO", "TituloDataVencimento"},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
        {"NUMERO_TITULO", "TituloNumeroDocumento"},
        {"VALOR", "TituloValor", tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite"},
        {"TituloDocEspecie", "TituloDocEspecie"},
        {"", "TituloCodDesconto"},
        {"DATA_DESCONTO", "TituloDataDesconto"},
        {"DESCONTO", "TituloValorDescontoTaxa"},
        {"", "TituloCodDesconto2"},
        {"", "TituloDataDesconto2"},
        {"", "TituloValorDescontoTaxa2"},
        {"", "TituloCodigoJuros"},
        {"", "TituloDataJuros"},
        {"", "TituloValorJuros"},
        {"TituloCodigoMulta", "TituloCodigoMulta"},
        {"TituloDataMulta", "TituloDataMulta"},
        {"MULTA", "TituloValorMultaTaxa"},
        {"TituloCodProtesto", "TituloCodProtesto"},
        {"DIAS_PROTESTO", "TituloPrazoProtesto"},
        {"", "TituloCodBaixaDevolucao"},
        {"", "TituloPrazoBaixa"},
        {"", "TituloSacadorAvalista"},
        {"", "TituloSacadorAvalistaEndereco"},
        {"", "TituloSacadorAvalistaCidade"},
        {"", "TituloSacadorAvalistaCEP"},
        {"", "TituloSacadorAvalistaUF"},
        {"", "TituloInscricaoSacadorAvalista"},
        {"", "TituloEmissaoBoleto"},
        {"", "TituloCategoria"},
        {"", "TituloPostagemBoleto"},
        {"", "TituloCodEmissaoBloqueto"},
        {"", "TituloOutrosAcrescimos"},
        {"", "TituloInformacoesAdicionais"},
        {"", "TituloInstrucoes"},
        {"", "TituloParcela"},
        {"", "TituloVariacaoCarteira"},
        {"", "TituloCodigoReferencia"},
        {"", "TituloTipoCobranca"},
    });
    // The only integer entry: a column value of "12.00" is written as 12, and "12.5" is written as
    // null.
    mapaTipoImpressao = mapaPorColuna({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}});
    mapaCedente = mapaPorCampo({
        {"CedenteRazaoSocial", tpString},
        {"CedenteNomeFantasia", tpString},
        {"CedenteCPFCNPJ", tpString},
        {"CedenteEnderecoLogradouro", tpString},
        {"CedenteEnderecoNumero", tpString},
        {"CedenteEnderecoComplemento", tpString},
        {"CedenteEnderecoBairro", tpString},
        {"CedenteEnderecoCEP", tpString},
        {"CedenteEnderecoCidadeIBGE", tpString},
        {"CedenteTelefone", tpString},
        {"CedenteEmail", tpString},
    });
    mapaConta = mapaPorCampo({
        {"ContaCodigoBanco", tpString},
        {"ContaAgencia", tpString},
        {"ContaAgenciaDV", tpString},
        {"ContaNumero", tpString},
        {"ContaNumeroDV", tpString},
        {"ContaTipo", tpString},
        {"ContaCodigoBeneficiario", tpString},
        {"ContaCodigoEmpresa", tpString},
        {"ContaValidacaoAtiva", tpBoolean},
        {"ContaImpressaoAtualizada", tpBoolean},
    });
    mapaConvenio = mapaPorCampo({
        {"ConvenioNumero", tpString},
        {"ConvenioDescricao", tpString},
        {"ConvenioCarteira", tpString},
        {"ConvenioEspecie", tpString},
        {"ConvenioPadraoCNAB", tpString},
        {"ConvenioReiniciarDiariamente", tpBoolean},
        {"ConvenioNumeroRemessa", tpString},
        {"ConvenioUtilizaVan", tpBoolean},
        {"Conta", tpInteger},
        {"ConvenioDensidaDeRemessa", tpInteger},
        {"ConvenioApiId", tpString},
        {"ConvenioApiKey", tpString},
        {"ConvenioApiSecret", tpString},
        {"ConvenioEstacao", tpString},
        {"ConvenioNossoNumeroBanco", tpBoolean},
    });
}

// Each pointer is left null, so a later criaMapas builds all five maps again.
void liberaMapas()
{
    libera(mapaTitulo);
    libera(mapaTipoImpressao);
    libera(mapaCedente);
    libera(mapaConta);
    libera(mapaConvenio);
}

} // namespace mapas
} // namespace norda
