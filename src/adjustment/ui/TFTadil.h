#pragma once

#include "adjustment/Adjustment.h"

#include <QDialog>

class DBGrid;
class QLabel;
class QPushButton;
class QTabWidget;
class TMDM;
class TTDM;

// The adjustment window: five pages worked through in order — the statements to adjust
// and the choice of one, its periods, its disciplines and chapters with their amounts and
// the adjustment, the index table with the adjustment rows, and the chapter and period
// rows. The computation is the core's (Adjustment); the window only binds and calls it.
class TFTadil : public QDialog
{
    Q_OBJECT
public:
    // projectClosed tells the user and returns true when no project file is open.
    TFTadil(TMDM &mdm, TTDM &tdm, std::function<bool()> projectClosed, QWidget *parent = nullptr);

    Adjustment &adjustment() { return m_adjustment; }
    QTabWidget *PageControl1;
    QLabel *LHeader; // the chosen statement

    // Page 1
    DBGrid *DBGrid1;
    QPushButton *Button1; // take the statements
    QPushButton *Button2; // edit
    QPushButton *Button3; // choose
    QPushButton *Button4; // delete
    QPushButton *Button5; // new
    // Page 2
    DBGrid *DBGrid2;
    QPushButton *Button6; // form the periods
    // Page 3
    DBGrid *DBGrid3; // disciplines of the statement
    DBGrid *DBGrid4; // disciplines of the index database
    DBGrid *DBGrid5; // chapters
    QLabel *LChapters;
    QPushButton *Button7;  // remove the discipline
    QPushButton *Button8;  // add the discipline
    QPushButton *Button9;  // current amounts
    QPushButton *Button10; // clear all
    QPushButton *Button11; // previous amounts
    QPushButton *Button12; // compute
    // Page 4
    DBGrid *DBGrid6; // indices
    DBGrid *DBGrid7; // adjustment rows
    QPushButton *Button13; // re-read the adjustment rows
    // Page 5
    DBGrid *DBGrid8;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *statementsPage();
    QWidget *periodsPage();
    QWidget *disciplinesPage();
    QWidget *indicesPage();
    QWidget *rowsPage();
    void pageChanged(int index);
    void showHeader();
    void showChaptersTitle();
    qint64 selectedCode(const DBGrid *grid, const QString &field) const;

    TMDM &m_mdm;
    TTDM &m_tdm;
    Adjustment m_adjustment;
    int m_page = 0;
    bool m_turning = false;
};
