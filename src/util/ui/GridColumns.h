#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class DBGrid;
class FieldDelegate;

// Which fields of its dataset one grid shows, in which order, and which of them it lets
// the user edit. Several grids share a dataset and show different columns of it, so the
// choice belongs to the grid, not to the dataset; it is applied again whenever the
// dataset re-reads its rows. Columns are sized to their contents.
class GridColumns : public QObject
{
    Q_OBJECT
public:
    GridColumns(DBGrid *grid, const QStringList &fields, const QStringList &readOnlyFields = {});

    // The shown fields, in the order they appear (right to left in a right-to-left grid).
    QStringList shownFields() const;
    void apply();

private:
    QPointer<DBGrid> m_grid;
    QStringList m_fields;
    FieldDelegate *m_delegate;
};
