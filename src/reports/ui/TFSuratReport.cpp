/*
 * Shows a dialog for choosing and producing a custom statement report. It has a grid over the
 * places dataset and four radio-button groups, and each group's button ids equal the item
 * positions. choice() and setChoice() move those positions to and from a CustomReportChoice. OK
 * runs produce(), which first records the statement choice on TReps. It then requires a current
 * statement and, unless places are mixed, a current place, turns the choice into requests and
 * closes the dialog. Finally it builds and shows each report through showReport in turn. showEvent
 * opens the places dataset when it is not yet active.
 */
#include "reports/ui/TFSuratReport.h"

#include "adjustment/TTDM.h"
#include "data/TMDM.h"
#include "reports/TReps.h"
#include "reports/render/ReportPreview.h"
#include "util/Prompter.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"
#include "util/ui/NamedButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TFSuratReport::TFSuratReport(TMDM &mdm, QWidget *parent) : QDialog(parent), m_mdm(mdm)
{
    setObjectName(QStringLiteral("TFSuratReport"));
    setWindowTitle(QStringLiteral("گزارش دلخواه از صورت وضعيت"));
    setLayoutDirection(Qt::RightToLeft);

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid's current row in ATPlaces is what produce() later reads as the current place.
    DBGrid1->setDataset(mdm.ATPlaces);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new GridColumns(DBGrid1, {QStringLiteral("PlaceName")});

    // choice() stores the checked position straight into the CustomReportChoice field, so the item
    // order in each list must match that field's numbering, including the initial constant passed
    // here.
    RGReportType = choiceGroup("RGReportType", QStringLiteral("نوع گزارش"),
                               {QStringLiteral("ريزمتره"), QStringLiteral("خلاصه متره"), QStringLiteral("مالي"),
                                QStringLiteral("خلاصه رشته"), QStringLiteral("خلاصه کل")},
                               CustomReportChoice::GrandSummary);
    RGTyp = choiceGroup("RGTyp", QStringLiteral("نوع"),
                        {QStringLiteral("پيمانکار،ناظر،کارفرما"), QStringLiteral("فقط پيمانکار")},
                        CustomReportChoice::ThreeParties);
    RGSubProj = choiceGroup("RGSubProj", QStringLiteral("زير پروژه"),
                            {QStringLiteral("فقط زير پروژه منتخب"), QStringLiteral("کل زير پروژه ها به صورت مخلوط"),
                             QStringLiteral("کل زير پروژه ها به صورت جدا جدا")},
                            CustomReportChoice::CurrentPlace);
    rgSurats = choiceGroup("rgSurats", QStringLiteral("نوع صورت وضعیت"),
                           {QStringLiteral("فقط صورت منتخب"), QStringLiteral("جمع کل صورت ها")},
                           CustomReportChoice::CurrentStatement);

    BitBtn1 = namedButton("BitBtn1", QStringLiteral("OK"), this);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("&Close"), this);

    auto *choices = new QGridLayout;
    choices->addWidget(RGReportType, 0, 0, 2, 1);
    choices->addWidget(RGTyp, 0, 1);
    choices->addWidget(rgSurats, 1, 1);
    choices->addWidget(RGSubProj, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(choices);
    layout->addLayout(buttons);

    // exec() blocks until the preview is closed, so several requests from one OK are shown one
    // after another.
    showReport = [this](const ReportOutput &output) {
        ReportPreview preview(output, this);
        preview.exec();
    };
    DbGuard::onClick(BitBtn1, [this] { produce(); });
    // Close only rejects; it records nothing on TReps.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 520);
}

QGroupBox *TFSuratReport::choiceGroup(const char *name, const QString &caption, const QStringList &items, int initial)
{
    auto *group = new QGroupBox(caption, this);
    group->setObjectName(QString::fromLatin1(name));
    auto *buttons = new QButtonGroup(group);
    auto *layout = new QVBoxLayout(group);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], group);
        // The id is the item's position, which checkedIndex() hands back unchanged.
        buttons->addButton(b, i);
        layout->addWidget(b);
    }
    // The window's choices always hold one of their values.
    buttons->setExclusive(true);
    // An initial value outside the items leaves no button checked, which checkedIndex() then reads
    // as 0.
    check(group, initial);
    return group;
}

int TFSuratReport::checkedIndex(const QGroupBox *group)
{
    const auto *buttons = group->findChild<QButtonGroup *>();
    // checkedId() is -1 when no button is checked, and qMax turns that into 0, so an unchecked or
    // button-less group reads as its first item.
    return buttons ? qMax(0, buttons->checkedId()) : 0;
}

void TFSuratReport::check(QGroupBox *group, int index)
{
    // An index with no button leaves the current selection untouched instead of clearing it.
    if (auto *buttons = group->findChild<QButtonGroup *>())
        if (QAbstractButton *b = buttons->button(index))
            b->setChecked(true);
}

CustomReportChoice TFSuratReport::choice() const
{
    CustomReportChoice c;
    c.kind = checkedIndex(RGReportType);
    c.party = checkedIndex(RGTyp);
    c.places = checkedIndex(RGSubProj);
    c.statements = checkedIndex(rgSurats);
    return c;
}

void TFSuratReport::setChoice(const CustomReportChoice &c)
{
    check(RGReportType, c.kind);
    check(RGTyp, c.party);
    check(RGSubProj, c.places);
    check(rgSurats, c.statements);
}

void TFSuratReport::showEvent(QShowEvent *event)
{
    // Opening only an inactive dataset keeps the current row of one already open.
    if (!m_mdm.ATPlaces->isActive())
        m_mdm.ATPlaces->tryOpen();
    QDialog::showEvent(event);
}

void TFSuratReport::produce()
{
    // The statement choice reaches TReps before the checks below, so it is kept even when
    // produce() then stops with a message.
    const CustomReportChoice c = choice();
    // The menu reports follow the statement choice from now on.
    if (TReps *reps = TReps::instance())
        reps->setStatements(c.statements == CustomReportChoice::AllStatements ? TReps::Statements::All
                                                                               : TReps::Statements::Current);
    const Dataset &statements = *m_mdm.ATSoratvaziyat;
    // A current row is required as well as data, because the request is built from that row's ID.
    if (!statements.isActive() || statements.isEmpty() || statements.currentIndex() < 0) {
        Prompter::instance().message(QStringLiteral("ابتدا يک صورت وضعيت انتخاب و يا ايجاد شود"));
        return;
    }
    const Dataset &places = *m_mdm.ATPlaces;
    QList<CustomReportChoice::Place> all;
    // The isActive() test in the loop condition makes an inactive dataset yield an empty list.
    for (int row = 0; places.isActive() && row < places.recordCount(); ++row)
        all << CustomReportChoice::Place{Dataset::toInt(places.valueAt(row, QStringLiteral("ID"))),
                                         places.valueAt(row, QStringLiteral("PlaceName")).toString()};
    const bool onPlace = places.isActive() && places.currentIndex() >= 0 && !places.isEmpty();
    // Only the mixed all-places choice may go on without a current place; it then gets an empty
    // Place as current.
    if (c.places != CustomReportChoice::AllPlacesTogether && !onPlace) {
        Prompter::instance().message(QStringLiteral("ابتدا يک زير پروژه انتخاب و يا ايجاد شود"));
        return;
    }
    const CustomReportChoice::Place current =
        onPlace ? CustomReportChoice::Place{places.asInt(QStringLiteral("ID")), places.asString(QStringLiteral("PlaceName"))}
                : CustomReportChoice::Place{};
    // The list of requests depends only on the choice, the statement ID, the current place and all
    // places.
    const QList<CustomReportChoice::Request> requests =
        c.requests(statements.asInt(QStringLiteral("ID")), current, all);
    // The dialog is accepted before any report is built, so it is closed even when no request
    // yields output.
    accept();
    for (const CustomReportChoice::Request &r : requests)
        if (const std::optional<ReportOutput> output =
                TReps::build(c.templateName(), ReportContext{&m_mdm, TTDM::instance(), r.filter}, r.placeName))
            showReport(*output);
}
