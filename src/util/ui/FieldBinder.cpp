/*
 * Binds a line edit or a combo box to one field of a dataset's current row: the widget shows the
 * stored value, and user input is written back through DbGuard. A numeric text that does not yet
 * read as a number is registered with the dataset as pending input, with commit as its callback,
 * and is written when the field is left. While input is pending, or while the binder is writing,
 * refresh leaves the widget alone. A row change, a reset, opening or closing drops the pending
 * input, while state and data changes only refresh.
 */
#include "util/ui/FieldBinder.h"

#include "util/Prompter.h"
#include "util/ui/DbGuard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

FieldBinder::FieldBinder(QWidget *widget, Dataset *dataset, const QString &field)
    : QObject(widget), m_widget(widget), m_dataset(dataset), m_field(field)
{
    const auto follow = [this] { refresh(); };
    const auto restart = [this] { reset(); };
    connect(dataset, &Dataset::currentChanged, this, restart);
    connect(dataset, &Dataset::stateChanged, this, follow);
    connect(dataset, &Dataset::dataChanged, this, follow);
    connect(dataset, &Dataset::modelReset, this, restart);
    connect(dataset, &Dataset::opened, this, restart);
    connect(dataset, &Dataset::closed, this, restart);
}

FieldBinder::FieldBinder(QLineEdit *edit, Dataset *dataset, const QString &field)
    : FieldBinder(static_cast<QWidget *>(edit), dataset, field)
{
    m_edit = edit;
    // textEdited fires only for typing by the user, not for the setText calls made in refresh.
    connect(edit, &QLineEdit::textEdited, this, [this] { typed(); });
    connect(edit, &QLineEdit::editingFinished, this, [this] {
        if (m_dataset && m_dataset->hasPendingInput(this))
            commit();
    });
    refresh();
}

FieldBinder::FieldBinder(QComboBox *combo, Dataset *dataset, const QString &field)
    : FieldBinder(static_cast<QWidget *>(combo), dataset, field)
{
    m_combo = combo;
    connect(combo, &QComboBox::activated, this, [this](int index) { write(m_combo->itemText(index)); });
    refresh();
}

QString FieldBinder::displayText(const QVariant &value, const QString &inputMask)
{
    if (!value.isValid() || value.isNull())
        return {};
    QString text = value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 15) : value.toString();
    const QString mask = inputMask.section(QLatin1Char(';'), 0, 0);
    if (mask.isEmpty())
        return text;
    int digitSlots = 0;
    for (const QChar c : mask)
        digitSlots += (c == QLatin1Char('0') || c == QLatin1Char('9')) ? 1 : 0;
    bool digitsOnly = !text.isEmpty();
    for (const QChar c : text)
        digitsOnly = digitsOnly && c.isDigit();
    // Padding applies only when every mask character is a digit slot: the mask "0000" shows 42 as
    // "0042", while the mask "00-00" or a value such as "-4" is shown unchanged.
    return digitsOnly && digitSlots == mask.size() ? text.rightJustified(digitSlots, QLatin1Char('0')) : text;
}

void FieldBinder::reset()
{
    if (m_dataset)
        m_dataset->removePendingInput(this);
    refresh();
}

void FieldBinder::refresh()
{
    // m_writing stops the binder's own setValue from rewriting the edit through dataChanged while
    // the user is typing.
    if (m_writing || (m_dataset && m_dataset->hasPendingInput(this)))
        return;
    if (m_edit && m_edit->hasFocus() && showsValue())
        return; // "0." or "۵" being typed stays as typed
    const bool active = m_dataset && m_dataset->isActive();
    m_widget->setEnabled(active);
    const QVariant value = active ? m_dataset->value(m_field) : QVariant();
    if (m_edit) {
        const int index = active ? m_dataset->fieldIndex(m_field) : -1;
        // The check on the layout direction makes the switch happen only once per edit.
        if (index >= 0 && isNumericKind(m_dataset->fields()[index].kind) && m_edit->layoutDirection() != Qt::LeftToRight) {
            // A number reads left to right, its minus in front, even in a right-to-left form.
            m_edit->setLayoutDirection(Qt::LeftToRight);
            m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        const QString text = displayText(value, m_edit->inputMask());
        if (m_edit->text() != text)
            m_edit->setText(text);
    } else if (m_combo) {
        // findText gives -1 for a value that is not among the items, which clears the selection
        // just as a null value does.
        m_combo->setCurrentIndex(value.isNull() ? -1 : m_combo->findText(value.toString()));
    }
}

void FieldBinder::typed()
{
    if (!m_dataset)
        return;
    // A number complete as it stands is written at once, so prices and amounts follow
    // the typing; a text that is not one yet ("-", ".") waits for the field to be left.
    const int index = m_dataset->fieldIndex(m_field);
    const QString text = m_edit->text();
    const bool numeric = index >= 0 && isNumericKind(m_dataset->fields()[index].kind);
    // Blank text and text that reads under the field's number rule go straight through: "-" waits
    // as pending input, while "-5" is written.
    if (numeric && !text.trimmed().isEmpty() && !TypedNumber::read(text, m_dataset->numberRule(index))) {
        m_dataset->addPendingInput(this, [this] { return commit(); });
        return;
    }
    m_dataset->removePendingInput(this);
    m_writing = true;
    const bool written = DbGuard::run([&] { m_dataset->setValue(m_field, text); });
    m_writing = false;
    // When the write is refused, the edit is set back to the stored value; the pending input was
    // removed above, so refresh does not skip.
    if (!written)
        refresh();
}

bool FieldBinder::showsValue() const
{
    const int index = m_dataset ? m_dataset->fieldIndex(m_field) : -1;
    if (index < 0 || !isNumericKind(m_dataset->fields()[index].kind))
        return false;
    const QVariant value = m_dataset->value(m_field);
    // Read without the field's rule, the typed text counts as showing the value when its number
    // equals the stored one, so "0." beside a stored 0 is kept as typed.
    const std::optional<double> shown = TypedNumber::read(m_edit->text());
    return shown && !value.isNull() && *shown == Dataset::toDouble(value);
}

std::optional<QVariant> FieldBinder::typedValue(const Dataset &dataset, int field, const QString &text,
                                                const QString &label)
{
    if (field < 0 || !isNumericKind(dataset.fields()[field].kind))
        return QVariant(text);
    if (text.trimmed().isEmpty())
        return QVariant();
    const TypedNumber::Rule rule = dataset.numberRule(field);
    const std::optional<double> number = TypedNumber::read(text, rule);
    if (!number) {
        Prompter::instance().message(TypedNumber::refusal(label, text, rule));
        return std::nullopt;
    }
    // Under a whole-number rule the number read is rounded with llround, half away from zero, so
    // 2.5 would be stored as 3.
    return rule.whole ? QVariant::fromValue<qlonglong>(std::llround(*number)) : QVariant(*number);
}

QString FieldBinder::label() const
{
    // The caption used in a refusal comes from the accessible name, then the widget's label in a
    // QFormLayout, then the field's title, and last the field name.
    if (!m_widget->accessibleName().isEmpty())
        return m_widget->accessibleName();
    if (const auto *form = qobject_cast<QFormLayout *>(m_widget->parentWidget() ? m_widget->parentWidget()->layout() : nullptr))
        if (const auto *caption = qobject_cast<QLabel *>(form->labelForField(m_widget)))
            return caption->text();
    const int index = m_dataset ? m_dataset->fieldIndex(m_field) : -1;
    return index >= 0 ? m_dataset->fields()[index].title() : m_field;
}

bool FieldBinder::commit()
{
    if (!m_dataset || !m_edit)
        return true;
    const std::optional<QVariant> value =
        typedValue(*m_dataset, m_dataset->fieldIndex(m_field), m_edit->text(), label());
    if (!value)
        return false; // the text stays for the user to mend, and still waits to be written
    m_dataset->removePendingInput(this);
    return write(*value);
}

bool FieldBinder::write(const QVariant &value)
{
    if (!m_dataset)
        return false;
    m_writing = true;
    const bool written = DbGuard::run([&] { m_dataset->setValue(m_field, value); });
    m_writing = false;
    // refresh runs after m_writing is cleared, so the widget shows the value that was actually
    // stored.
    refresh();
    return written;
}
