#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace norda::routing {

struct ColunaPlanilha {
    QString titulo;
    double largura;  // in characters
};

// Writes a workbook (.xlsx) of one sheet: the titles in row 1, then one row per record. Texts become
// text cells (empty texts stay blank), numbers numeric cells, dates date cells shown as dd/mm/yyyy
// (null dates stay blank). The workbook is built under a temporary name in the target's folder and
// renamed over the target only when complete; on any failure nothing is left and NordaError is
// raised with the reason.
void gravaPlanilha(const QString &path, const QString &nomePlanilha, const QList<ColunaPlanilha> &colunas,
                   int linhas, const std::function<QVariant(int linha, int coluna)> &valor,
                   const std::function<void(int linha)> &aposLinha);

} // namespace norda::routing
