#pragma once

#include "measurement/Statements.h"

#include <QWidget>

class DBGrid;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class TMDM;

// The statements window: the project's statements in a grid, and under it a panel that
// edits the current one. Creating, checking, choosing and copying statements are the
// Statements rules; this window only binds the widgets and passes the buttons on.
class TFtadilsuratv : public QWidget
{
    Q_OBJECT
public:
    explicit TFtadilsuratv(TMDM &mdm, QWidget *parent = nullptr);

    // The main menu's command, once the menu has made sure a project is open: lists every
    // statement and opens the edit panel on a first statement still to be completed.
    void showFromMenu();

signals:
    // A statement was chosen and this window closed; the measurement window opens on it.
    void statementChosen(qint64 id);

private:
    void choose();
    void appendNew();
    void copy();
    void cancelEdit();
    void followState();

    TMDM &m_mdm;
    Statements m_statements;

    DBGrid *DBGrid1;
    QPushButton *Button1; // choose
    QPushButton *Button2; // new
    QPushButton *Button3; // delete
    QFrame *Panel1;
    QLineEdit *DBEdit1;     // ID, shown only
    QLineEdit *DBEdit2;     // SoratvaziyatNo
    QComboBox *DBComboBox1; // type
    QLineEdit *DBEdit3;     // StartDate
    QLineEdit *DBEdit4;     // EndDate
    QPushButton *Button4;   // save
    QPushButton *Button5;   // cancel
    QPushButton *Button6;   // copy from statement
    QLineEdit *Edit1;       // the statement to copy from
};
