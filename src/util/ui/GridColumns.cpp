#include "util/ui/GridColumns.h"

#include "util/ui/DBGrid.h"
#include "util/ui/FieldDelegate.h"

#include <QHeaderView>

GridColumns::GridColumns(DBGrid *grid, const QStringList &fields, const QStringList &readOnlyFields)
    : QObject(grid), m_grid(grid), m_fields(fields), m_delegate(new FieldDelegate(grid))
{
    m_delegate->setReadOnlyFields(readOnlyFields);
    grid->setItemDelegate(m_delegate);
    if (Dataset *ds = grid->dataset()) {
        // Connected after the header, so this runs once the header has handled the reset,
        // which forgets hidden and moved sections.
        connect(ds, &QAbstractItemModel::modelReset, this, &GridColumns::apply);
        connect(ds, &QAbstractItemModel::columnsInserted, this, &GridColumns::apply);
        connect(ds, &QAbstractItemModel::columnsRemoved, this, &GridColumns::apply);
    }
    apply();
}

void GridColumns::apply()
{
    Dataset *ds = m_grid ? m_grid->dataset() : nullptr;
    if (!ds)
        return;
    QHeaderView *header = m_grid->horizontalHeader();
    const int columns = ds->columnCount();
    for (int c = 0; c < columns; ++c) {
        const int field = ds->fieldOfColumn(c);
        const QString name = field >= 0 ? ds->fields()[field].name : QString();
        bool shown = false;
        for (const QString &f : m_fields)
            shown = shown || f.compare(name, Qt::CaseInsensitive) == 0;
        header->setSectionHidden(c, !shown);
    }
    int visual = 0;
    for (const QString &f : m_fields) {
        const int c = ds->columnOfField(f);
        if (c < 0)
            continue;
        const int from = header->visualIndex(c);
        if (from != visual)
            header->moveSection(from, visual);
        ++visual;
    }
    m_grid->resizeColumnsToContents();
}

QStringList GridColumns::shownFields() const
{
    QStringList out;
    Dataset *ds = m_grid ? m_grid->dataset() : nullptr;
    if (!ds)
        return out;
    const QHeaderView *header = m_grid->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        const int field = ds->fieldOfColumn(c);
        if (!header->isSectionHidden(c) && field >= 0)
            out << ds->fields()[field].name;
    }
    return out;
}
