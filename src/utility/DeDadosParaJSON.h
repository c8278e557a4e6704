#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace norda {

namespace db {
class Dataset;
}

// How a value is written in the boleto service's JSON.
enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One correspondence between a column of a boleto data set and a field of the service's JSON.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString coluna, TJSONTipoCampo tipo, QString campoApi)
        : m_coluna(std::move(coluna)), m_campoApi(std::move(campoApi)), m_tipo(tipo) {}

    const QString &NomeColunaDataSet() const { return m_coluna; }
    void setNomeColunaDataSet(const QString &coluna) { m_coluna = coluna; }
    const QString &NomeColunaAPI() const { return m_campoApi; }
    void setNomeColunaAPI(const QString &campo) { m_campoApi = campo; }
    TJSONTipoCampo TipoDoCampoJSON() const { return m_tipo; }
    void setTipoDoCampoJSON(TJSONTipoCampo tipo) { m_tipo = tipo; }

private:
    QString m_coluna;
    QString m_campoApi;
    TJSONTipoCampo m_tipo;
};

// A list of text keys, each with the correspondence it owns; keys repeat (the empty key of the
// title fields without a column) and keep their order.
class MapaDeDados {
public:
    void adiciona(const QString &chave, QString coluna, TJSONTipoCampo tipo, QString campoApi);
    qsizetype count() const { return qsizetype(m_entradas.size()); }
    const QString &chave(qsizetype i) const { return m_entradas.at(i).first; }
    const TDeDadosParaJSON &mapa(qsizetype i) const { return *m_entradas.at(i).second; }

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> m_entradas;
};

// One row of a data set as a JSON object, the map's entries in order. An entry with a column the
// data set has gives the field NomeColunaAPI (the column when that is empty): tpNumeric and tpMoney
// a number written digit for digit from the exact decimal, tpInteger an integer (digit for digit
// without a fraction of zeros, null for a real fraction), tpBoolean true or
// false, tpDate "yyyy-MM-dd", tpDateTime "yyyy-MM-ddTHH:mm:ss", tpString a text (a number's own
// digits). A null value, or one that is not of the entry's kind, is null; entries without a column,
// or whose column the data set lacks, are left out.
QByteArray jsonDaLinha(const MapaDeDados &mapa, const db::Dataset &dados, int linha);

// The boleto field maps, alive from the module's load to LibExit (null otherwise).
namespace mapas {
extern MapaDeDados *mapaTitulo;
extern MapaDeDados *mapaTipoImpressao;
extern MapaDeDados *mapaCedente;
extern MapaDeDados *mapaConta;
extern MapaDeDados *mapaConvenio;

// Builds the five maps in order (once; again after liberaMapas).
void criaMapas();
void liberaMapas();
} // namespace mapas

} // namespace norda
