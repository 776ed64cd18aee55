#pragma once

#include "analysis/AnalysisDetail.h"

#include <QDialog>

class DBGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class TMDM;

// The contractor's analysis of the current analysed item, beside the analysis the price
// list publishes for it. Shown modally from the analysis window.
class TFAnalaysisDetail : public QDialog
{
    Q_OBJECT
public:
    explicit TFAnalaysisDetail(TMDM &mdm, QWidget *parent = nullptr);

    AnalysisDetail &detail() { return m_detail; }
    // Starts a visit and shows the window modally; false when the item is not in the list.
    bool showFor();

    // Leaving by "cancel" or the close box puts back a code picked from the price list.
    void reject() override;

private:
    void showItem();
    void showResourceRow();
    void newResource();
    void saveRow();
    void recompute();
    void analyseByOtherItem();

    TMDM &m_mdm;
    AnalysisDetail m_detail;

    QLineEdit *DBEdit1;  // item code
    QLineEdit *DBEdit2;  // unit
    QLineEdit *DBEdit3;  // list unit price
    QLineEdit *DBEdit4;  // description
    QLineEdit *DBEdit5;  // analysed price
    DBGrid *DBGrid1;     // published analysis
    DBGrid *DBGrid2;     // resource rows
    QLineEdit *EditQty;
    QLineEdit *EditCoef;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button7;
    QPushButton *Button8;
    QPushButton *Button9;
};
