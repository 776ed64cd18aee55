/*
 * Builds a right-to-left form of three line edits, each bound through a FieldBinder to one field
 * of the project resource dataset (name, price, unit), so what is typed goes into the row the
 * caller has already appended. The two buttons end the dialog with 1 or 2 instead of accepted or
 * rejected, and the caller reads that number to keep or cancel the row.
 */
#include "analysis/ui/TFNewResItem.h"

#include "data/TMDM.h"
#include "util/db/TableDataset.h"
#include "util/ui/FieldBinder.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFNewResItem::TFNewResItem(TMDM &mdm, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFNewResItem"));
    setWindowTitle(QStringLiteral("منبع جديد"));
    setLayoutDirection(Qt::RightToLeft);

    // The edits are bound to ATProjRes at construction, so that dataset pointer must already be
    // set on mdm when the dialog is made.
    const auto edit = [this, &mdm](const char *name, const QString &field) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        new FieldBinder(e, mdm.ATProjRes, field);
        return e;
    };
    DBEdit1 = edit("DBEdit1", QStringLiteral("ResDesc"));
    DBEdit2 = edit("DBEdit2", QStringLiteral("phiP"));
    DBEdit3 = edit("DBEdit3", QStringLiteral("UnitName"));
    DBEdit1->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("نام"), DBEdit1);
    form->addRow(QStringLiteral("في"), DBEdit2);
    form->addRow(QStringLiteral("واحد"), DBEdit3);

    Button1 = new QPushButton(QStringLiteral("تاييد"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("انصراف"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setDefault(true);
    // Closing the window with Escape or its close button gives exec a result of 0, not 2;
    // TFResources keeps the new row only on exactly 1, so 0 drops it just as 2 does.
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}
