#pragma once

#include <QDialog>

class DBGrid;
class QLineEdit;
class QPushButton;
class TMDM;

// The chapters and disciplines formed from the analysed items: each discipline's
// estimate, share, contractor's ratio and amount, its chapters' figures, and the four
// operations of the fifth analysis step one by one.
class TFAnalChapters : public QDialog
{
    Q_OBJECT
public:
    explicit TFAnalChapters(TMDM &mdm, QWidget *parent = nullptr);

    int exec() override;

protected:
    void done(int result) override;

private:
    TMDM &m_mdm;
    DBGrid *DBGrid1; // disciplines
    DBGrid *DBGrid2; // chapters of the current discipline
    QLineEdit *DBEdit1;
    QLineEdit *DBEdit2;
    QLineEdit *DBEdit3;
    QLineEdit *DBEdit4;
    QLineEdit *DBEdit5;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
};
