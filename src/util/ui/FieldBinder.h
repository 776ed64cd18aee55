#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "util/db/Dataset.h"

class QComboBox;
class QLineEdit;
class QWidget;

// Keeps one edit widget in step with one field of a dataset's current row: the widget
// shows the field (the pending value while the row is being edited), and what the user
// types or picks is written back with setValue, which puts the row in editing.
//
// A line edit with an input mask of digits shows a number right-justified with zeros,
// so the date 20115 reads 020115 in a "000000" edit. Persian and Arabic-Indic digits
// typed into a numeric field are stored as the numbers they denote. A value the field
// cannot take is refused with the database's message and the widget shows the field
// again. The widget is disabled while the dataset is closed.
class FieldBinder : public QObject
{
    Q_OBJECT
public:
    FieldBinder(QLineEdit *edit, Dataset *dataset, const QString &field);
    // The combo box's items are the choices; a value outside them shows no item.
    FieldBinder(QComboBox *combo, Dataset *dataset, const QString &field);

    // Shows the field's present value.
    void refresh();

    // The text of value as a line edit with inputMask shows it.
    static QString displayText(const QVariant &value, const QString &inputMask);
    // Unicode decimal digits (Persian, Arabic-Indic) in text become ASCII digits and the
    // Arabic decimal separator a period, as numbers are typed on a Persian keyboard.
    static QString asciiDigits(const QString &text);

private:
    FieldBinder(QWidget *widget, Dataset *dataset, const QString &field);
    void write(const QString &text);

    QWidget *m_widget;
    QLineEdit *m_edit = nullptr;
    QComboBox *m_combo = nullptr;
    QPointer<Dataset> m_dataset;
    QString m_field;
    bool m_writing = false;
};
