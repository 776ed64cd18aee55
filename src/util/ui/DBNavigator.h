#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "util/db/Dataset.h"
class QIcon;
class QToolButton;

// The record navigator: ten buttons that move through, add to, delete from, edit, save,
// cancel and re-read one dataset. Buttons follow the dataset's state.
class DBNavigator : public QWidget
{
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit DBNavigator(QWidget *parent = nullptr);

    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_dataset; }
    QToolButton *button(Button b) const { return m_buttons.value(b); }
    void setButtonVisible(Button b, bool visible);

private:
    void press(Button b);
    void updateButtons();

    QPointer<Dataset> m_dataset;
    QList<QToolButton *> m_buttons;
};

// Gives the navigator's buttons their Persian captions, by position; with pictures,
// each button shows the picture of the same position above its caption.
void DBNavigatorMakeFarsi(DBNavigator *navigator, const QList<QIcon> *images = nullptr);
