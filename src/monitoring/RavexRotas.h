#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace norda::monitoring {

// A planned route of a Ravex "obterRotas" answer.
struct RotaRavex {
    QString id;             // as written: a JSON string, or an integer number as its digits
    QString placa;          // veiculo.Placa
    double distanciaKm = 0; // distanciaAjustadaemMetros (a JSON number) / 1000; 0 when absent or null
};

// An order of a route in an "obterItensRota" answer.
struct ItemRotaRavex {
    qint64 numero = 0;                          // pedido.numero, the suite's order number
    std::optional<qint64> ordemCarregamento;    // pedido.ordemCarregamento; none when null or absent
};

// An answer read whole: either its items, or why it is not a usable answer (then nothing of it
// may be imported). The answer must be an object with "success" true and a "data" array of
// objects; numbers are read as JSON numbers (never through a locale), ids and order numbers must
// be whole.
template <typename T>
struct RespostaRavex {
    QList<T> itens;
    QString erro;  // empty when the answer is usable
    bool valida() const { return erro.isEmpty(); }
};

RespostaRavex<RotaRavex> leRotasRavex(const QByteArray &json);
RespostaRavex<ItemRotaRavex> leItensRotaRavex(const QByteArray &json);

} // namespace norda::monitoring
