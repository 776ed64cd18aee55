#pragma once

#include "pricing/PriceListBrowser.h"

#include <QDialog>

class DBGrid;
class ProjectSession;
class QComboBox;
class QMenuBar;
class QPushButton;
class QTabWidget;
class TFItemDelkhah;
class TMDM;

// The price-list browser: the year's lists chapter by chapter with each item's published
// analysis and transport data. Opened from the main menu to browse, and by other windows
// to choose an item (GetItem), which is then the current row of the shared items view.
class TFahares : public QDialog
{
    Q_OBJECT
public:
    TFahares(TMDM &mdm, ProjectSession &session, QWidget *parent = nullptr);

    // Shows the browser modally; true when the user chose an item with "انتخاب". The
    // argument is the caller's current item; the browser keeps its own place.
    Q_INVOKABLE bool GetItem(qint64 currentItem);
    // The star filter box; callers may set it before GetItem.
    Q_INVOKABLE void setStarChoice(int choice);

    PriceListBrowser &browser() { return m_browser; }
    // The windows its menus open, created after it.
    void setStarWindow(QWidget *star) { m_star = star; }
    void setNewItemWindow(TFItemDelkhah *window) { m_newItem = window; }

    // True when the window was closed with "انتخاب"; false after any other way.
    bool res = false;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenuBar *buildMenu();
    QWidget *listsPanel();
    QWidget *itemsPanel();
    void nameFields();
    void watchUserChoice(DBGrid *grid);
    void showStarWindow();
    void newUserItem();

    TMDM &m_mdm;
    ProjectSession &m_session;
    PriceListBrowser m_browser;
    QWidget *m_star = nullptr;
    TFItemDelkhah *m_newItem = nullptr;

    QTabWidget *PageControl1;
    DBGrid *DBGridProjLists;
    DBGrid *DBGridAllLists;
    DBGrid *DBGridChapters;
    DBGrid *DBGridItems;
    QTabWidget *PageControl2;
    DBGrid *DBGridAnalysis;
    DBGrid *DBGridHaml;
    QComboBox *ComboBox1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};
