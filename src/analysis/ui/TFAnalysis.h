#pragma once

#include "analysis/ItemAnalysis.h"

#include <QDialog>

class DBGrid;
class DBNavigator;
class QAction;
class QCheckBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class TFAnalaysisDetail;
class TFResources;
class TMDM;

// The analysed items of the estimate and the steps of their analysis: quantities, the
// 65-percent items, their analysis from resources, resource prices, item prices.
class TFAnalysis : public QDialog
{
    Q_OBJECT
public:
    explicit TFAnalysis(TMDM &mdm, QWidget *parent = nullptr);

    QMenuBar *menuBar() const { return MainMenu1; }

private:
    void buildMenu();
    QWidget *stepsPanel();
    void analyseCurrentItem();
    void takeItemFromPriceList();
    void showIsIn65();

    TMDM &m_mdm;
    ItemAnalysis m_analysis;

    QMenuBar *MainMenu1;
    QAction *N65Filter;
    DBNavigator *DBNavigator1;
    QLineEdit *DBEdit1;
    QLineEdit *DBEdit2;
    QLineEdit *DBEdit3;
    QLineEdit *DBEdit4;
    QCheckBox *DBCheckBox1;
    QPushButton *Button1;
    QPushButton *Button2;
    DBGrid *DBGrid1;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button7;
};
