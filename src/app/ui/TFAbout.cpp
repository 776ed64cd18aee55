/*
 * Lays out the About box: the 64-pixel icon beside a column with the program name and two text
 * labels.
 */
#include "app/ui/TFAbout.h"

#include "app/ui/ProgramIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFAbout::TFAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFAbout"));
    setWindowTitle(QStringLiteral("درباره..."));

    auto *icon = new QLabel(this);
    icon->setPixmap(ProgramIcon::pixmap(64));
    // Top alignment keeps the icon level with the name when the text column is taller.
    icon->setAlignment(Qt::AlignTop);

    auto *name = new QLabel(QStringLiteral("Sorvanek"), this);
    QFont nameFont = name->font();
    // With the program's 10-point font the name becomes 16 points.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    name->setFont(nameFont);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(name);
    texts->addWidget(new QLabel(QStringLiteral("ورژن   95"), this));
    texts->addWidget(new QLabel(QStringLiteral("تاريخ 95/6/11"), this));
    texts->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(20);
    layout->addWidget(icon);
    layout->addLayout(texts);
    // SetFixedSize makes the dialog take its layout's size hint and stay at that size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
