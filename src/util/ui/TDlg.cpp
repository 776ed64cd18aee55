/*
 * Builds the fixed-size right-to-left question dialog: a plain-text message label over four
 * stacked buttons, all created once. setMessage and setButtons fill them before the dialog is
 * shown. A click records the button's index in m_tag and then accepts.
 */
#include "util/ui/TDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlg::TDlg(QWidget *parent)
    : QDialog(parent)
{
    setLayoutDirection(Qt::RightToLeft);
    // No close box: the question is answered with one of its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_memo = new QLabel(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setWordWrap(true);
    m_memo->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_memo->setTextFormat(Qt::PlainText);
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_memo->setFixedWidth(340);

    auto *layout = new QVBoxLayout(this);
    // The window always takes the size of what it shows, so hidden buttons leave no gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_memo);
    layout->addSpacing(6);

    // The buttons are named Button1 to Button4, and their indexes 0 to 3 are the numbers tag
    // reports.
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        // Without auto-default, Enter presses none of the answers.
        button->setAutoDefault(false);
        // i is captured by value, so each button keeps its own number even when the others are
        // hidden.
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_tag = i;
            accept();
        });
        layout->addWidget(button);
        m_buttons[i] = button;
    }
}

void TDlg::setMessage(const QString &news)
{
    m_memo->setText(news);
}

void TDlg::setButtons(const QString &b0, const QString &b1, const QString &b2, const QString &b3)
{
    const std::array<QString, 4> captions{b0, b1, b2, b3};
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        m_buttons[i]->setText(captions[i]);
        // An empty caption hides the button, and the fixed-size layout then shrinks the window.
        m_buttons[i]->setHidden(captions[i].isEmpty());
    }
}
