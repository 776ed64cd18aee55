#include "util/ui/FieldDelegate.h"

#include "util/db/Dataset.h"
#include "util/ui/DbGuard.h"
#include "util/ui/FieldBinder.h"

#include <QLineEdit>

namespace {

// The dataset field shown in index's column, or an empty text for another model.
QString fieldOf(const QModelIndex &index)
{
    const auto *dataset = qobject_cast<const Dataset *>(index.model());
    if (!dataset)
        return {};
    const int field = dataset->fieldOfColumn(index.column());
    return field >= 0 ? dataset->fields()[field].name : QString();
}

} // namespace

FieldDelegate::FieldDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void FieldDelegate::setReadOnlyFields(const QStringList &fields)
{
    m_readOnly.clear();
    for (const QString &f : fields)
        m_readOnly.insert(f.toLower());
}

bool FieldDelegate::isReadOnlyField(const QString &field) const
{
    return m_readOnly.contains(field.toLower());
}

QWidget *FieldDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (isReadOnlyField(fieldOf(index)))
        return nullptr;
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void FieldDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(FieldBinder::displayText(index.data(Qt::EditRole), QString()));
}

void FieldDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    const QVariant old = index.data(Qt::EditRole);
    const QString text = edit->text();
    if (text == FieldBinder::displayText(old, QString()))
        return; // leaving a cell untouched does not put its row in editing
    const auto *dataset = qobject_cast<const Dataset *>(model);
    if (!dataset) {
        DbGuard::run([&] { model->setData(index, text, Qt::EditRole); });
        return;
    }
    // A grid cell is written when it is left; a text that is no number the field takes
    // is refused, naming the column, and the cell keeps its value.
    const QString column = model->headerData(index.column(), Qt::Horizontal).toString();
    const std::optional<QVariant> value =
        FieldBinder::typedValue(*dataset, dataset->fieldOfColumn(index.column()), text, column);
    if (value)
        DbGuard::run([&] { model->setData(index, *value, Qt::EditRole); });
}
