#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TMDM;

// The entry of a new project resource, over the project resource being appended:
// result 1 to keep it, 2 to drop it.
class TFNewResItem : public QDialog
{
    Q_OBJECT
public:
    explicit TFNewResItem(TMDM &mdm, QWidget *parent = nullptr);

private:
    QLineEdit *DBEdit1;
    QLineEdit *DBEdit2;
    QLineEdit *DBEdit3;
    QPushButton *Button1;
    QPushButton *Button2;
};
