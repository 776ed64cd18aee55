/*
 * Asks for one whole number: a prompt label, a line edit, a default OK button and a cancel button.
 * setValue seeds both the stored value and the edit's text. accept reads the edit as TypedNumber
 * reads a whole number; it either stores the number and closes, or warns and keeps the dialog open
 * with the text selected for retyping. Cancel leaves m_value as it was last set.
 */
#include "util/ui/TfGetInput.h"

#include "util/TypedNumber.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TfGetInput::TfGetInput(QWidget *parent)
    : QDialog(parent)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("ورودی"));

    m_memo = new QLabel(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setWordWrap(true);
    m_memo->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_memo->setTextFormat(Qt::PlainText);
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_memo->setFixedWidth(300);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    // Left-to-right, so typed digits keep their usual order in the right-to-left dialog.
    m_edit->setLayoutDirection(Qt::LeftToRight);

    auto *ok = new QPushButton(QStringLiteral("تاييد"), this);
    ok->setObjectName(QStringLiteral("Button2"));
    // As the default, OK is pressed by Enter in the edit, which still goes through accept's check.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TfGetInput::accept);

    auto *cancel = new QPushButton(QStringLiteral("انصراف"), this);
    cancel->setObjectName(QStringLiteral("Button1"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &TfGetInput::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_memo);
    layout->addWidget(m_edit);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

void TfGetInput::setPrompt(const QString &news)
{
    m_memo->setText(news);
}

void TfGetInput::setValue(qint64 val)
{
    m_value = val;
    m_edit->setText(QString::number(val));
}

std::optional<qint64> TfGetInput::toInt64(const QString &text)
{
    // whole asks TypedNumber for a whole number; any other text gives nothing.
    const std::optional<double> v = TypedNumber::read(text, {.whole = true});
    if (!v)
        return std::nullopt;
    // The double is converted to qint64 by truncation.
    return qint64(*v);
}

void TfGetInput::accept()
{
    const QString text = m_edit->text();
    const std::optional<qint64> v = toInt64(text);
    if (!v) {
        // Empty text gets its own message; any other refused text gets TypedNumber's refusal
        // naming the value.
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        text.isEmpty() ? QStringLiteral("عددی وارد نشده است.")
                                       : TypedNumber::refusal(QStringLiteral("مقدار"), text, {.whole = true}),
                        QMessageBox::Ok, this);
        box.setLayoutDirection(Qt::RightToLeft);
        box.exec();
        m_edit->setFocus();
        m_edit->selectAll();
        // Returning without QDialog::accept keeps the dialog open, with the text selected so it
        // can be retyped.
        return;
    }
    m_value = *v;
    QDialog::accept();
}

void TfGetInput::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus and selection are set on every showing, so typing replaces the seeded value.
    m_edit->setFocus();
    m_edit->selectAll();
}
