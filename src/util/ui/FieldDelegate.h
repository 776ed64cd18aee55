#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

// Edits a dataset's cells in a grid as plain text, so a coefficient keeps every decimal
// it has (a spin box would round it to two); the text is read as TypedNumber reads what
// people type when the cell is left, and a number the field cannot take is refused with
// a message naming the column.
// Fields named read-only get no editor in this grid, whatever other grids allow.
class FieldDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FieldDelegate(QObject *parent = nullptr);

    void setReadOnlyFields(const QStringList &fields);
    bool isReadOnlyField(const QString &field) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QSet<QString> m_readOnly; // lower-case field names
};
