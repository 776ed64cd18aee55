/*
 * Top-level window with the project's disciplines (read-only) and the chapter defaults of the
 * current discipline, where only Coef can be edited. The button runs
 * ProjectSettings::overwriteChapterCoef through DbGuard, writing the current chapter's coefficient
 * into the measurement rows of that chapter. Closing saves a pending chapter edit first.
 */
#include "pricing/ui/TFProjFaharesChaptersCoef.h"

#include "data/TMDM.h"
#include "pricing/ProjectSettings.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFProjFaharesChaptersCoef::TFProjFaharesChaptersCoef(TMDM &mdm, ProjectSettings &settings, QWidget *parent)
    : QWidget(parent, Qt::Window), m_mdm(mdm), m_settings(settings)
{
    setObjectName(QStringLiteral("TFProjFaharesChaptersCoef"));
    setWindowTitle(QStringLiteral("ضرايب پيش فرض فصلها"));
    setLayoutDirection(Qt::RightToLeft);

    Dataset *disciplines = mdm.ATFaharesProj;
    disciplines->setCaption(QStringLiteral("Code"), QStringLiteral("کد"));
    disciplines->setCaption(QStringLiteral("Name"), QStringLiteral("رشته"));
    Dataset *chapters = mdm.ATProjChapterCoefDefault;
    chapters->setCaption(QStringLiteral("ChapterNo"), QStringLiteral("شماره فصل"));
    chapters->setCaption(QStringLiteral("ChapterName"), QStringLiteral("نام فصل"));
    chapters->setCaption(QStringLiteral("Coef"), QStringLiteral("ضريب"));

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(disciplines);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new GridColumns(DBGrid1, {QStringLiteral("Code"), QStringLiteral("Name")});

    DBGrid2 = new DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    // The chapter grid is editable, unlike the discipline grid beside it.
    DBGrid2->setDataset(chapters);
    // The chapter itself comes from the price list; only its coefficient is the user's.
    new GridColumns(DBGrid2, {QStringLiteral("ChapterNo"), QStringLiteral("ChapterName"), QStringLiteral("Coef")},
                    {QStringLiteral("ChapterNo"), QStringLiteral("ChapterName")});

    Button1 = new QPushButton(QStringLiteral("رونویسی ضرایب فصل منتخب"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    DbGuard::onClick(Button1, [this] { m_settings.overwriteChapterCoef(); });

    // Right to left: the chapters on the right, the disciplines on the left.
    auto *grids = new QHBoxLayout;
    grids->addWidget(DBGrid2, 3);
    grids->addWidget(DBGrid1, 2);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);
    bottom->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(bottom);
    resize(760, 460);
}

void TFProjFaharesChaptersCoef::closeEvent(QCloseEvent *event)
{
    // A pending coefficient is saved before the window closes; the close goes ahead whatever post
    // returns, with errors kept inside DbGuard::run.
    Dataset *chapters = m_mdm.ATProjChapterCoefDefault;
    DbGuard::run([&] {
        if (chapters->isEditing())
            chapters->post();
    });
    QWidget::closeEvent(event);
}
