#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <optional>

#include "util/db/Dataset.h"

class QComboBox;
class QLineEdit;
class QWidget;

// Keeps one edit widget in step with one field of a dataset's current row: the widget
// shows the field (the pending value while the row is being edited), and what the user
// types or picks is written back with setValue, which puts the row in editing.
//
// A typed number is read as TypedNumber reads it and written as soon as it is one, so
// what is computed from it follows the typing; text that is not a number yet ("-", ".")
// stays as typed until the user leaves the field or the row is saved, and is written then. Text that is not a
// number the field takes is refused with a Persian message naming the field (its
// accessible name, its label in a form, else the field's title) and stays in the widget
// to be mended; the row keeps the rest of its input and is not saved.
//
// A line edit with an input mask of digits shows a number right-justified with zeros,
// so the date 20115 reads 020115 in a "000000" edit. The widget is disabled while the
// dataset is closed.
class FieldBinder : public QObject
{
    Q_OBJECT
public:
    FieldBinder(QLineEdit *edit, Dataset *dataset, const QString &field);
    // The combo box's items are the choices; a value outside them shows no item.
    FieldBinder(QComboBox *combo, Dataset *dataset, const QString &field);

    // Shows the field's present value, unless typed text waits to be written.
    void refresh();
    // Writes the typed text; false (after saying why) when the field cannot take it.
    bool commit();
    // The name the user knows the field by, for messages.
    QString label() const;

    // The text of value as a line edit with inputMask shows it.
    static QString displayText(const QVariant &value, const QString &inputMask);
    // The value a typed text gives field of dataset: null for an empty text, a number for
    // a numeric field; nothing (after a message naming label) when it is no such number.
    static std::optional<QVariant> typedValue(const Dataset &dataset, int field, const QString &text,
                                              const QString &label);

private:
    FieldBinder(QWidget *widget, Dataset *dataset, const QString &field);
    bool write(const QVariant &value);
    void typed();
    bool showsValue() const; // the edit's text reads as the field's number
    void reset(); // the row moved or was read again: typed text is dropped

    QWidget *m_widget;
    QLineEdit *m_edit = nullptr;
    QComboBox *m_combo = nullptr;
    QPointer<Dataset> m_dataset;
    QString m_field;
    bool m_writing = false;
};
