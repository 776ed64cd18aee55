/*
 * Builds the adjustment settings dialog: a grid over ATTadilProjParams with the Caption column
 * read-only, a group of three radio buttons with ids 0 to 2 for the basis, and a save button. Each
 * show opens the parameters when they are closed and clears every radio. save then writes the
 * basis code of the checked radio through TTDM::saveBasis, or, when no radio is checked, posts a
 * pending grid edit.
 */
#include "adjustment/ui/TFTadilSettings.h"

#include "adjustment/TTDM.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"
#include "util/ui/NamedButton.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Basis codes indexed by radio id, so the captions loop below must add the buttons in this same
// order.
const char *const Bases[] = {"P", "N", "K"};

} // namespace

TFTadilSettings::TFTadilSettings(TTDM &tdm, QWidget *parent) : QDialog(parent), m_tdm(tdm)
{
    setObjectName(QStringLiteral("TFTadilSettings"));
    setWindowTitle(QStringLiteral("تنظيمات پروژه تعديل"));
    setLayoutDirection(Qt::RightToLeft);

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(tdm.ATTadilProjParams);
    new GridColumns(DBGrid1, {QStringLiteral("Caption"), QStringLiteral("Value")}, {QStringLiteral("Caption")});

    auto *box = new QGroupBox(QStringLiteral("تعديل بر حسب"), this);
    box->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1 = new QButtonGroup(this);
    auto *row = new QHBoxLayout(box);
    // Ids are given 0, 1 and 2 in caption order, matching the indices of Bases.
    int id = 0;
    for (const QString &caption : {QStringLiteral("پيمانکار"), QStringLiteral("ناظر"), QStringLiteral("کارفرما")}) {
        auto *radio = new QRadioButton(caption, box);
        RadioGroup1->addButton(radio, id++);
        row->addWidget(radio);
    }
    row->addStretch();

    Button1 = namedButton("Button1", QStringLiteral("ذخيره"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(box);
    layout->addLayout(buttons);
    DbGuard::onClick(Button1, [this] { save(); });
    resize(520, 440);
}

void TFTadilSettings::showEvent(QShowEvent *event)
{
    if (!m_tdm.ATTadilProjParams->isActive())
        m_tdm.ATTadilProjParams->tryOpen();
    // No basis is offered as chosen: the user picks one each time.
    RadioGroup1->setExclusive(false);
    for (QAbstractButton *b : RadioGroup1->buttons())
        b->setChecked(false);
    RadioGroup1->setExclusive(true);
    QDialog::showEvent(event);
}

void TFTadilSettings::save()
{
    // checkedId is -1 when no radio is checked, which leads to the grid branch; when a basis is
    // chosen, a pending grid edit is not posted here.
    const int chosen = RadioGroup1->checkedId();
    Dataset &params = *m_tdm.ATTadilProjParams;
    if (chosen >= 0 && chosen < 3)
        m_tdm.saveBasis(QString::fromLatin1(Bases[chosen]));
    else if (params.isEditing())
        params.post(); // the grid's own edit is saved as usual
}
