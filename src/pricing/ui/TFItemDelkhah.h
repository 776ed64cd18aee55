#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class TMDM;

// A new item of a user-defined price list: its code, description, unit and unit price,
// typed into the price-list row the browser has just appended.
class TFItemDelkhah : public QDialog
{
    Q_OBJECT
public:
    explicit TFItemDelkhah(TMDM &mdm, QWidget *parent = nullptr);

    // Shows the window modally over the pending row. OK runs save, and the window closes
    // only once save has stored the row; true when it was stored.
    bool editNewItem(std::function<bool()> save);

private:
    std::function<bool()> m_save;
    QLineEdit *EditItem;
    QLineEdit *EditDesc;
    QLineEdit *EditUnit;
    QLineEdit *EditPhi;
};
