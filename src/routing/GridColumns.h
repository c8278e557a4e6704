#pragma once

#include "frame/ui/DataGrid.h"

namespace norda::routing {

// A read-only grid column showing a field under a caption.
inline ui::DataGrid::Column textColumn(const QString &field, const QString &caption)
{
    ui::DataGrid::Column column;
    column.field = field;
    column.caption = caption;
    return column;
}

// The selection mark column (SELECIONADO).
inline ui::DataGrid::Column markColumn()
{
    ui::DataGrid::Column column = textColumn(QStringLiteral("SELECIONADO"), QString());
    column.checkBox = true;
    column.width = 28;
    return column;
}

} // namespace norda::routing
