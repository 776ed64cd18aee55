#pragma once

#include "pricing/ItemFinder.h"

#include <QDialog>

class DBGrid;
class DBNavigator;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMDM;

// The item finder: the templates of the static lists, the job tree of the current one
// and the price-list items of the chosen job. Each tree node carries its job's ID.
class TFItemFinder : public QDialog
{
    Q_OBJECT
public:
    explicit TFItemFinder(TMDM &mdm, QWidget *parent = nullptr);

    ItemFinder &finder() { return m_finder; }
    // The ID of the job a node stands for; 0 for none.
    static qint64 jobOf(const QTreeWidgetItem *node);

    // Closing saves what was typed in the grids; a save refused keeps the window open.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showTree();
    void selectNodeOf(qint64 jobId);
    qint64 selectedJob() const;
    void addJob(bool below);
    void deleteJob();
    void renameJob();

    TMDM &m_mdm;
    ItemFinder m_finder;
    bool m_syncing = false;

    QTreeWidget *TreeView1;
    DBGrid *DBGrid1; // templates
    DBGrid *DBGrid2; // jobs of the current template
    DBGrid *DBGrid3; // items of the current job
    DBNavigator *DBNavigator1;
    DBNavigator *DBNavigator3;
    QPushButton *Button1; // jobs to tree
    QGroupBox *GroupBox1;
    QLineEdit *Edit1;
    QPushButton *Button2; // add at the same level
    QPushButton *Button3; // add one level below
    QPushButton *Button4; // delete
    QPushButton *Button5; // rename
};
