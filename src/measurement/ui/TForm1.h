#pragma once

#include "measurement/RelatedItems.h"

#include <QWidget>

class MeasurementEntry;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TMDM;

// The related items of the current measurement row: one panel per related item with its
// code, a tick and its description, six in view at once. The ticked ones are added as
// rows of the measurement window's statement and place.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    TForm1(TMDM &mdm, MeasurementEntry &entry, QWidget *parent = nullptr);

    // Lists the related items of item and shows the window.
    void showFor(qint64 item);

private:
    void rebuild();
    void add();

    TMDM &m_mdm;
    MeasurementEntry &m_entry;
    RelatedItems m_items;
    QScrollArea *m_scroll;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    QPushButton *Button1; // add
    QPushButton *Button2; // cancel
};
