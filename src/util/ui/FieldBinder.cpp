#include "util/ui/FieldBinder.h"

#include "util/ui/DbGuard.h"

#include <QComboBox>
#include <QLineEdit>

FieldBinder::FieldBinder(QWidget *widget, Dataset *dataset, const QString &field)
    : QObject(widget), m_widget(widget), m_dataset(dataset), m_field(field)
{
    const auto follow = [this] { refresh(); };
    connect(dataset, &Dataset::currentChanged, this, follow);
    connect(dataset, &Dataset::stateChanged, this, follow);
    connect(dataset, &Dataset::dataChanged, this, follow);
    connect(dataset, &Dataset::modelReset, this, follow);
    connect(dataset, &Dataset::opened, this, follow);
    connect(dataset, &Dataset::closed, this, follow);
}

FieldBinder::FieldBinder(QLineEdit *edit, Dataset *dataset, const QString &field)
    : FieldBinder(static_cast<QWidget *>(edit), dataset, field)
{
    m_edit = edit;
    connect(edit, &QLineEdit::textEdited, this, [this] { write(m_edit->text()); });
    refresh();
}

FieldBinder::FieldBinder(QComboBox *combo, Dataset *dataset, const QString &field)
    : FieldBinder(static_cast<QWidget *>(combo), dataset, field)
{
    m_combo = combo;
    connect(combo, &QComboBox::activated, this, [this](int index) { write(m_combo->itemText(index)); });
    refresh();
}

QString FieldBinder::asciiDigits(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.isDigit() && c.unicode() > 0x7f)
            c = QChar(u'0' + c.digitValue());
        else if (c == QChar(0x066B)) // Arabic decimal separator
            c = QLatin1Char('.');
    }
    return out;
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
    return digitsOnly && digitSlots == mask.size() ? text.rightJustified(digitSlots, QLatin1Char('0')) : text;
}

void FieldBinder::refresh()
{
    if (m_writing)
        return;
    const bool active = m_dataset && m_dataset->isActive();
    m_widget->setEnabled(active);
    const QVariant value = active ? m_dataset->value(m_field) : QVariant();
    if (m_edit) {
        const QString text = displayText(value, m_edit->inputMask());
        if (m_edit->text() != text)
            m_edit->setText(text);
    } else if (m_combo) {
        m_combo->setCurrentIndex(value.isNull() ? -1 : m_combo->findText(value.toString()));
    }
}

void FieldBinder::write(const QString &text)
{
    if (!m_dataset)
        return;
    const int index = m_dataset->fieldIndex(m_field);
    const bool numeric = index >= 0 && isNumericKind(m_dataset->fields()[index].kind);
    m_writing = true;
    const bool written = DbGuard::run([&] { m_dataset->setValue(m_field, numeric ? asciiDigits(text) : text); });
    m_writing = false;
    if (!written)
        refresh();
}
