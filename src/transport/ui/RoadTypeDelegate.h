#pragma once

#include "util/ui/FieldDelegate.h"

// Offers the road types of a source in a list; another type may still be typed.
class RoadTypeDelegate : public FieldDelegate
{
    Q_OBJECT
public:
    explicit RoadTypeDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
