/*
 * Keeps a table view's current cell and a dataset's current row in step in both directions.
 * m_syncing marks the selection changes that the grid makes itself, so they are not sent back to
 * the dataset.
 */
#include "util/ui/DBGrid.h"

#include "util/Prompter.h"
#include "util/db/Dataset.h"
#include "util/db/DbError.h"

#include <QHeaderView>

DBGrid::DBGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
}

void DBGrid::setDataset(Dataset *dataset)
{
    // Every connection from the previous dataset to this grid is dropped, so the grid stops
    // following a dataset it no longer shows.
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    setModel(dataset);
    if (m_dataset) {
        connect(m_dataset, &Dataset::currentChanged, this, &DBGrid::followDataset);
        followDataset(m_dataset->currentIndex());
    }
}

void DBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !m_dataset || !current.isValid() || current.row() == m_dataset->currentIndex())
        return;
    bool moved = false;
    try {
        moved = m_dataset->moveTo(current.row());
    } catch (const DbError &e) {
        Prompter::instance().message(e.text());
    }
    // When the move is refused, either by returning false or by throwing, the selection goes back
    // to the dataset's own row.
    if (!moved)
        followDataset(m_dataset->currentIndex());
}

void DBGrid::followDataset(int row)
{
    if (!m_dataset || row < 0 || row >= m_dataset->rowCount())
        return;
    m_syncing = true;
    const QModelIndex now = currentIndex();
    // The current column is kept, so following a row does not move the cursor to column 0.
    const int column = now.isValid() ? now.column() : 0;
    setCurrentIndex(m_dataset->index(row, column));
    scrollTo(m_dataset->index(row, column));
    m_syncing = false;
}
