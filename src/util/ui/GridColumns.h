#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class DBGrid;
class FieldDelegate;

// Which fields of its dataset one grid shows, in which order, and which of them it lets
// the user edit. Several grids share a dataset and show different columns of it, so the
// choice belongs to the grid, not to the dataset; it is applied again whenever the
// dataset re-reads its rows.
//
// The grid shows those fields and nothing else (no row numbers beside a numbered first
// column); each column is as wide as its contents and title, and the last one takes the
// room left over.
class GridColumns : public QObject
{
    Q_OBJECT
public:
    GridColumns(DBGrid *grid, const QStringList &fields, const QStringList &readOnlyFields = {});

    // Lets long titles wrap onto up to lines lines, so that a grid of many narrow numeric
    // columns (coefficients under long captions) fits without scrolling.
    void setTitleLines(int lines);

    // The shown fields, in the order they appear (right to left in a right-to-left grid).
    QStringList shownFields() const;
    void apply();

private:
    int titleWidth(const QString &title) const;

    QPointer<DBGrid> m_grid;
    QStringList m_fields;
    FieldDelegate *m_delegate;
    int m_titleLines = 1;
};
