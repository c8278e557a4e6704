#pragma once

#include "routing/export/ConferenciaExportacao.h"
#include "routing/import/ConferenciaRetorno.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace norda::cli {

// What one run did, printed as a summary or as JSON (README, "norda-routing").
struct Relato {
    struct Arquivo {
        QString caminho;
        int linhas = -1;  // text files; -1 for workbooks
    };
    struct Inconsistencia {
        double pedido = 0;  // as the return gives it (a service's answer may hold no order number)
        QString placa;
        qint64 romaneio = 0;
        QString mensagem;
    };

    QString comando;
    int status = 0;  // 0 done, 1 refused or inconsistent, 2 error
    int empresa = 0;
    QList<Arquivo> arquivos;
    QList<qint64> pedidosRegistrados;
    QList<qint64> pedidosRemovidosSefaz;
    QList<qint64> romaneios;
    QList<qint64> retornos;  // the imported (or undone, or drawn) returns; Ravex: one per new route
    QList<Inconsistencia> inconsistencias;
    QList<routing::Achado> achados;
    QList<routing::import::CargaConferida> cargasConferidas;  // import --check: the loads it would create
    QStringList mensagens;  // what the window would have shown, in order

    QByteArray json() const;
    QString resumo() const;
};

} // namespace norda::cli
