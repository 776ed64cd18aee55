/*
 * An editable combo box for the RoadTyp column, listing asphalt and dirt while still taking typed
 * text.
 */
#include "transport/ui/RoadTypeDelegate.h"

#include "transport/SourceSplit.h"

#include <QComboBox>

RoadTypeDelegate::RoadTypeDelegate(QObject *parent) : FieldDelegate(parent) {}

QWidget *RoadTypeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems({SourceSplit::asphalt(), SourceSplit::dirt()});
    return box;
}

void RoadTypeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    // On an editable combo setCurrentText shows even a value that is not in the list.
    box->setCurrentText(index.data(Qt::EditRole).toString());
}

void RoadTypeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // The typed text is stored as it is, so a road type outside the list is kept.
    model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
}
