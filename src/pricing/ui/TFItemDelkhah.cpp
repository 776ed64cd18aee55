/*
 * Modal dialog with four line edits bound to the MasterItem, Desc, UnitName and phi fields of the
 * ATPL dataset. editNewItem installs a save callback for one run of exec. OK calls the callback
 * and accepts only when it returns true, so a refused save leaves the dialog open with the typed
 * values still in place.
 */
#include "pricing/ui/TFItemDelkhah.h"

#include "data/TMDM.h"
#include "util/db/TableDataset.h"
#include "util/ui/FieldBinder.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFItemDelkhah::TFItemDelkhah(TMDM &mdm, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFItemDelkhah"));
    setWindowTitle(QStringLiteral("انتخاب آيتم"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    Dataset *rows = mdm.ATPL;
    // Makes one line edit per field and binds it through FieldBinder to that field of the
    // price-list rows.
    const auto edit = [&](const char *name, const char *field) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        new FieldBinder(e, rows, QString::fromLatin1(field));
        return e;
    };
    EditItem = edit("EditItem", "MasterItem");
    EditDesc = edit("EditDesc", "Desc");
    EditUnit = edit("EditUnit", "UnitName");
    EditPhi = edit("EditPhi", "phi");
    EditDesc->setMinimumWidth(420);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("آيتم"), EditItem);
    form->addRow(QStringLiteral("شرح"), EditDesc);
    form->addRow(QStringLiteral("واحد"), EditUnit);
    form->addRow(QStringLiteral("في"), EditPhi);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // With no callback set, OK does nothing and the dialog stays open.
        if (m_save && m_save())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool TFItemDelkhah::editNewItem(std::function<bool()> save)
{
    m_save = std::move(save);
    EditItem->setFocus();
    const bool saved = exec() == QDialog::Accepted;
    // Cleared after exec, so the callback's captures are not kept and a later OK outside
    // editNewItem does nothing.
    m_save = nullptr;
    return saved;
}
