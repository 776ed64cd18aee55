#pragma once

#include <QPointer>
#include <QTableView>

#include "util/db/Dataset.h"

// A grid over a dataset that shares the dataset's current row: selecting a row moves the
// dataset (saving a pending edit first), and moving the dataset selects its row. When a
// save is refused the selection goes back to the row being edited.
class DBGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DBGrid(QWidget *parent = nullptr);

    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_dataset; }

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void followDataset(int row);

    QPointer<Dataset> m_dataset;
    bool m_syncing = false;
};
