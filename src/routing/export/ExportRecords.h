#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// The records of one export, one per marked order or per client, built from a row of an order list
// (the fields of the pending list). Fixed-width texts are padded as the files need them.

// An order of the generic planner (layout 1) and of the REMESSA files (layout 3 and others).
struct TPedidoRoteirizador {
    QString FIdCliente;       // client code, right-aligned in 15
    QString FNumeroPedido;    // order number, right-aligned in 15
    QString FPedidoInativo;   // "S" or a blank
    QString FPeso;            // "000000000.000000" with the process's decimal separator
    QString FVolume;          // the same picture
    QString FSituacaoPedido;
    QString FSituacaoIntegracao = QStringLiteral("E");
};

// A client of layouts 1, 3 and 5.
struct TClienteRoteirizador {
    QString FId;        // client code, right-aligned in 15
    QString FNome;      // left-aligned in 60
    QString FEndereco;  // left-aligned in 50
    QString FCidade;    // left-aligned in 30
    QString FEstado;    // state name, left-aligned in 20
    QString FCep;       // right-aligned in 10
    QString FTelefone;  // right-aligned in 20
    QString FFax;       // right-aligned in 20
};

// An order of the Visilog order workbook (layout 2).
struct TPedidoRastreador {
    QString FDocumento;      // order number
    QString FCNPJCliente;    // client code
    QString FNome;
    QString FDTRegistro;
    QDate FDTPrevistaOperacao;  // null when the order has no delivery date
    double FPeso = 0;
    double FVolume = 0;
    double FValor = 0;
    double FTempoServico = 0;
    double FInicioJanela = 0;
    double FFimJanela = 0;
    QString FEndereco;
    QString FNumero;
    QString FBairro;
    QString FCidade;
    QString FEstadoUF;
    QString FCEP;
    QString FComplemento;
    QString FReferencia;
    double FLongitude = 0;
    double FLatitude = 0;
    QString FObs;
    QString FTipoTrans;
    QString FTipoOperacao;
    QString FSituacaoPedido;
    QString FSituacaoIntegracao = QStringLiteral("E");
};

// A client of the Visilog client workbook (layout 2).
struct TClienteRastreador {
    QString FIDEntrada;  // "I" new client, "A" registered client whose data is to be sent again
    QString FCNPJ;       // client code
    QString FNome;
    QString FEndereco;
    QString FNumero;
    QString FReferencia;
    QString FBairro;
    QString FCidade;
    QString FEstadoUF;
    QString FCEP;
    QString FInterface;
    QString FComplemento;
    double FLatitude = 0;
    double FLongitude = 0;
    QString FTipoTransp;
    QString FDTRegistro;
    double FInicioJanela = 0;
    double FFimJanela = 0;
    double FTempoServico = 0;
    QString FCodSetor;
    QString FDescSetor;
    QString FCodSubSetor;
    QString FDescSubSetor;
    double FCodRegiao = 0;
    QString FDescRegiao;
    QString FObs;
    QString FEndereTransp;
    QString FNumTransp;
    QString FCepTransp;
    QString FBairroTransp;
    QString FCidadeTransp;
    QString FEstadoUFTransp;
    QString FComplemTransp;
    QString FNomeTransp;
    double FLatitudeTransp = 0;
    double FLongitudeTransp = 0;
    QString FSituacaoIntegracao = QStringLiteral("E");
};

// Records in the order they were added, at most one per key.
template <typename Registro>
class ListaRegistros {
public:
    // Adds the record unless its key is listed already; true when added.
    bool adiciona(const QString &chave, Registro registro)
    {
        if (m_chaves.contains(chave))
            return false;
        m_chaves.insert(chave);
        m_registros.append(std::move(registro));
        return true;
    }
    bool contem(const QString &chave) const { return m_chaves.contains(chave); }
    const QList<Registro> &registros() const { return m_registros; }
    qsizetype size() const { return m_registros.size(); }
    bool isEmpty() const { return m_registros.isEmpty(); }

private:
    QSet<QString> m_chaves;
    QList<Registro> m_registros;
};

// Builders from row `row` of an order list.
TPedidoRoteirizador pedidoRoteirizador(const db::Dataset &lista, int row);
TClienteRoteirizador clienteRoteirizador(const db::Dataset &lista, int row);
TPedidoRastreador pedidoRastreador(const db::Dataset &lista, int row);
// idEntrada: "I" or "A".
TClienteRastreador clienteRastreador(const db::Dataset &lista, int row, const QString &idEntrada);

} // namespace norda::routing
