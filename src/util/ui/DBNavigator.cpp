/*
 * Builds a row of tool buttons, one per Button value, and keeps them in m_buttons in enum order so
 * that a Button indexes its own button. A click runs the matching dataset call, shows the text of
 * any DbError and refreshes the buttons. The dataset's currentChanged, stateChanged, opened and
 * closed signals refresh the buttons too.
 */
#include "util/ui/DBNavigator.h"

#include "util/Prompter.h"
#include "util/db/Dataset.h"
#include "util/db/DbError.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QToolButton>

DBNavigator::DBNavigator(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The icons are listed in Button order, and the loop pairs icons[b] with the button at index
    // b.
    const QStyle::StandardPixmap icons[ButtonCount] = {
        QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward,
        QStyle::SP_MediaSkipForward, QStyle::SP_FileDialogNewFolder, QStyle::SP_TrashIcon,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogSaveButton, QStyle::SP_DialogCancelButton,
        QStyle::SP_BrowserReload};
    for (int b = 0; b < ButtonCount; ++b) {
        auto *button = new QToolButton(this);
        button->setIcon(style()->standardIcon(icons[b]));
        button->setAutoRaise(true);
        // b is captured by value, so each button sends its own Button.
        connect(button, &QToolButton::clicked, this, [this, b] { press(Button(b)); });
        layout->addWidget(button);
        m_buttons << button;
    }
    layout->addStretch();
    // With no dataset yet, every button starts disabled.
    updateButtons();
}

void DBNavigator::setDataset(Dataset *dataset)
{
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    if (m_dataset) {
        connect(m_dataset, &Dataset::currentChanged, this, &DBNavigator::updateButtons);
        connect(m_dataset, &Dataset::stateChanged, this, &DBNavigator::updateButtons);
        connect(m_dataset, &Dataset::opened, this, &DBNavigator::updateButtons);
        connect(m_dataset, &Dataset::closed, this, &DBNavigator::updateButtons);
    }
    updateButtons();
}

void DBNavigator::setButtonVisible(Button b, bool visible)
{
    m_buttons[b]->setVisible(visible);
}

void DBNavigator::press(Button b)
{
    if (!m_dataset)
        return;
    try {
        switch (b) {
        case First: m_dataset->first(); break;
        case Prior: m_dataset->prior(); break;
        case Next: m_dataset->next(); break;
        case Last: m_dataset->last(); break;
        case Insert: m_dataset->append(); break;
        case Delete: m_dataset->remove(); break;
        case Edit: m_dataset->edit(); break;
        case Post: m_dataset->post(); break;
        case Cancel: m_dataset->cancel(); break;
        case Refresh: m_dataset->refresh(); break;
        // ButtonCount is not a button; this case only completes the switch.
        case ButtonCount: break;
        }
    } catch (const DbError &e) {
        Prompter::instance().message(e.text());
    }
    // The buttons are refreshed after every press, including one that ended on an error.
    updateButtons();
}

void DBNavigator::updateButtons()
{
    const bool active = m_dataset && m_dataset->isActive();
    const bool editing = active && m_dataset->isEditing();
    const bool editable = active && !m_dataset->isReadOnly();
    const int at = active ? m_dataset->currentIndex() : -1;
    const int count = active ? m_dataset->recordCount() : 0;
    // Example: with three records and the cursor at 2, First and Prior are enabled while Next and
    // Last are not; at -1 only Insert, Refresh and, while editing, Post and Cancel can be enabled.
    m_buttons[First]->setEnabled(active && !editing && at > 0);
    m_buttons[Prior]->setEnabled(active && !editing && at > 0);
    m_buttons[Next]->setEnabled(active && !editing && at >= 0 && at < count - 1);
    m_buttons[Last]->setEnabled(active && !editing && at >= 0 && at < count - 1);
    m_buttons[Insert]->setEnabled(editable && !editing);
    // Delete, unlike Insert and Edit, stays enabled while a row is being edited.
    m_buttons[Delete]->setEnabled(editable && at >= 0);
    m_buttons[Edit]->setEnabled(editable && !editing && at >= 0);
    // Post and Cancel need only editing, which already requires an active dataset.
    m_buttons[Post]->setEnabled(editing);
    m_buttons[Cancel]->setEnabled(editing);
    m_buttons[Refresh]->setEnabled(active && !editing);
}

void DBNavigatorMakeFarsi(DBNavigator *navigator, const QList<QIcon> *images)
{
    if (!navigator)
        return;
    static const char *const captions[DBNavigator::ButtonCount] = {
        "اول", "قبلی", "بعدی", "آخری", "جدید", "پاک", "ویرایش", "ذخیره", "انصراف", "بازخوانی"};
    for (int b = 0; b < DBNavigator::ButtonCount; ++b) {
        QToolButton *button = navigator->button(DBNavigator::Button(b));
        button->setText(QString::fromUtf8(captions[b]));
        button->setToolTip(button->text());
        // When images holds fewer pictures than there are buttons, the remaining buttons keep
        // their style icons.
        if (images && b < images->size())
            button->setIcon(images->at(b));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}
