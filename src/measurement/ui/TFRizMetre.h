#pragma once

#include "measurement/MeasurementEntry.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class DBGrid;
class DBNavigator;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TForm1;
class TMDM;

// The measurement entry window: the places on the right, the rows of the chosen statement
// and place in the centre, and under them the editor of the current row with its three
// sets of measures. The rules are MeasurementEntry's; this window binds and passes on.
class TFRizMetre : public QDialog
{
    Q_OBJECT
public:
    explicit TFRizMetre(TMDM &mdm, QWidget *parent = nullptr);

    MeasurementEntry &entry() { return m_entry; }
    // The related-items window that "آيتم هاي مرتبط" opens.
    void setRelatedItemsWindow(TForm1 *window) { m_related = window; }

public slots:
    void done(int result) override;

protected:
    // Every showing starts on the current statement and place.
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildPlaces();
    QWidget *buildEditor();
    QWidget *buildCommands();
    void chooseFromPriceList();
    void useCalculator();
    void showRelatedItems();
    void showComputed();
    void followRowState();

    TMDM &m_mdm;
    MeasurementEntry m_entry;
    QPointer<TForm1> m_related;

    DBGrid *DBGrid1;      // the rows
    DBGrid *DBGrid2;      // the places
    DBNavigator *DBNavigator1;
    QCheckBox *DBCheckBox1; // at site
    QLineEdit *m_rowNumber;
    QList<QPair<QLineEdit *, QString>> m_computed; // shown only, formatted
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button9;
    QPushButton *BitBtn1, *BitBtn2, *Button10, *Button11, *Button13;
};
