#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// The pre-flight check of an export: what each marked order would carry badly to the planner.
// Findings never stop an export by themselves; a company marks kinds as blocking in
// NORDA_VEN.CONFERENCIA_EXPORTACAO_BLOQUEIO. No widgets: the routing window shows the findings in
// a panel before its confirmation, the command line prints them.

enum class TipoAchado {
    SemCoordenadas,       // client or delivery place without usable coordinates
    CepAusente,           // no postal code
    CepInvalido,          // a postal code that is not 8 digits
    SemRuaOuCidade,       // no street or no city
    PesoZero,             // weight zero or missing
    VolumeZero,           // volume zero or missing
    PesoAcimaCapacidade,  // heavier than the largest active vehicle carries
    TextoAlterado,        // a text the file's code page or widths change ("?" or cut)
};

// The kind's name in the setting and in the command line's JSON ("sem_coordenadas", ...).
QString codigoTipoAchado(TipoAchado tipo);
const QList<TipoAchado> &tiposAchado();

struct Achado {
    qint64 pedido = 0;
    TipoAchado tipo;
    QString mensagem;
    bool bloqueante = false;
};

// What the check knows of one order.
struct PedidoConferido {
    qint64 pedido = 0;
    QVariant latitude, longitude;
    QString cep;       // as the files carry it (digits)
    QString rua;       // the street without the house number
    QString cidade;
    QVariant peso, volume;
    // Texts the files carry, by field: (caption, value as the list holds it).
    QList<QPair<QString, QString>> textos;
};

// The findings of one order for a layout, against the largest active vehicle's capacity (null:
// unknown, not checked). Pure: the table test drives it.
QList<Achado> achadosDoPedido(const PedidoConferido &pedido, int layout, const QVariant &capacidadeMaxima);

// The check of an export: the rows of an order list (the pending list's fields) to be exported.
struct Conferencia {
    QList<Achado> achados;  // per order in the rows' order, kinds in declaration order
    bool bloqueia() const;
};
Conferencia confereExportacao(int codigoEmpresa, int layout, const db::Dataset &lista, const QList<int> &linhas);

} // namespace norda::routing
