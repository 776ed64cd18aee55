#include "util/ui/TfGetInput.h"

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
    m_edit->setLayoutDirection(Qt::LeftToRight);

    auto *ok = new QPushButton(QStringLiteral("تاييد"), this);
    ok->setObjectName(QStringLiteral("Button2"));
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
    QString latin;
    latin.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit())
            latin += QLatin1Char(char('0' + c.digitValue()));
        else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0)
            latin += c;
        else
            return std::nullopt;
    }
    bool ok = false;
    const qint64 v = latin.toLongLong(&ok); // fails on an empty text, a lone sign, overflow
    if (!ok)
        return std::nullopt;
    return v;
}

void TfGetInput::accept()
{
    const QString text = m_edit->text();
    const std::optional<qint64> v = toInt64(text);
    if (!v) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        text.isEmpty() ? QStringLiteral("عددی وارد نشده است.")
                                       : QStringLiteral("«%1» عدد صحیح معتبری نیست.").arg(text),
                        QMessageBox::Ok, this);
        box.setLayoutDirection(Qt::RightToLeft);
        box.exec();
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_value = *v;
    QDialog::accept();
}

void TfGetInput::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_edit->setFocus();
    m_edit->selectAll();
}
