#pragma once

#include "pricing/StarItems.h"

#include <QDialog>
#include <QPointer>

class DBGrid;
class DBNavigator;
class QComboBox;
class QPushButton;
class QTabWidget;
class TFahares;
class TMDM;

// The project's star items: agreed prices of the list's star-price items, and new items
// the list does not have. Shown beside the price-list browser, not modally; edited rows
// reach the price list through the apply buttons or at the next project opening.
class TStar : public QDialog
{
    Q_OBJECT
public:
    TStar(TMDM &mdm, TFahares *browser, QWidget *parent = nullptr);

    StarItems &items() { return m_items; }

private:
    QWidget *pricesPage();
    QWidget *newItemsPage();
    void pickPricedItem();

    TMDM &m_mdm;
    StarItems m_items;
    QPointer<TFahares> m_browser;

    QTabWidget *PageControl1;
    DBGrid *DBGrid1;
    DBNavigator *DBNavigator1;
    QComboBox *DBLookupComboBox1;
    QPushButton *Button17;
    QPushButton *Button21;
    DBGrid *DBGrid2;
    DBNavigator *DBNavigator2;
    QComboBox *DBLookupComboBox2;
    QPushButton *Button20;
};
