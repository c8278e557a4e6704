#pragma once

#include <QList>

namespace norda::db {
class Dataset;
}

namespace norda::routing {

enum class SelectionAction { Select, Clear, Invert };

// Sets the selection mark SELECIONADO of the given rows of a list (in memory only): 1, 0, or
// 1 where it is 0 and 0 otherwise.
void markRows(db::Dataset &list, const QList<int> &rows, SelectionAction action);

} // namespace norda::routing
