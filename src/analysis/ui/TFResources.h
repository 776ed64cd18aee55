#pragma once

#include "analysis/ProjectResources.h"

#include <QDialog>
#include <QtGlobal>

class DBGrid;
class GridColumns;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class TMDM;

// The project's resources by category, and the resources the price list publishes. Shown
// beside the analysis to edit prices, or modally to choose a resource (result 1, ResCode).
class TFResources : public QDialog
{
    Q_OBJECT
public:
    explicit TFResources(TMDM &mdm, QWidget *parent = nullptr);

    qint64 ResCode = 0;
    ProjectResources &resources() { return m_resources; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void newResource();
    void choose();

    TMDM &m_mdm;
    ProjectResources m_resources;
    QList<GridColumns *> m_columns;

    QTabBar *TabSet1;
    QTabWidget *PageControl1;
    DBGrid *DBGrid1;
    DBGrid *DBGrid2;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
};
