/*
 * Checks the custom statement report window TFSuratReport: its four radio groups, its initial
 * choice, and what pressing OK does. OK builds one report per requested place, hands each to the
 * window's showReport callback, then closes the window. SetUp opens the demo project and moves
 * ATSoratvaziyat to statement 2. It also replaces showReport with a lambda that records each
 * output's title. A separate TReps instance lets the tests read the statement choice that OK
 * leaves for the menu reports.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "reports/TReps.h"
#include "reports/ui/TFSuratReport.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class TFSuratReportTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    TReps reps;
    TFSuratReport window{mdm};
    QStringList shown;

    void SetUp() override
    {
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb")));
        mdm.ATSoratvaziyat->locate("ID", 2);
        window.showReport = [this](const ReportOutput &o) { shown << ReportOutputs::title(o); };
    }

    // Texts of the group's radio buttons, in child order.
    static QStringList items(const QGroupBox *group)
    {
        QStringList out;
        for (const QRadioButton *b : group->findChildren<QRadioButton *>())
            out << b->text();
        return out;
    }

    // Runs the window as the menu does and presses OK once it is up.
    void pressOkWhenShown()
    {
        // exec() blocks in its own event loop, so the click is queued on a zero timer. It runs
        // once that loop starts, and clicking OK ends the loop.
        QTimer::singleShot(0, &window, [this] { window.BitBtn1->click(); });
        window.exec();
    }
};

TEST_F(TFSuratReportTest, OffersTheFourChoicesWithTheirInitialItems)
{
    EXPECT_EQ(window.windowTitle(), "گزارش دلخواه از صورت وضعيت");
    EXPECT_EQ(items(window.RGReportType), QStringList({"ريزمتره", "خلاصه متره", "مالي", "خلاصه رشته", "خلاصه کل"}));
    EXPECT_EQ(items(window.RGTyp), QStringList({"پيمانکار،ناظر،کارفرما", "فقط پيمانکار"}));
    EXPECT_EQ(items(window.RGSubProj).value(2), "کل زير پروژه ها به صورت جدا جدا");
    EXPECT_EQ(items(window.rgSurats), QStringList({"فقط صورت منتخب", "جمع کل صورت ها"}));
    const CustomReportChoice c = window.choice();
    // The initial choice is kind 4 with three parties, the current place and the current
    // statement.
    EXPECT_EQ(c.kind, 4);
    EXPECT_EQ(c.party, 0);
    EXPECT_EQ(c.places, 0);
    EXPECT_EQ(c.statements, 0);
    EXPECT_EQ(window.BitBtn2->text(), "&Close");
}

TEST_F(TFSuratReportTest, OkShowsTheCurrentPlacesReportAndCloses)
{
    window.show();
    // Place 3 is made current after the window shows. The title is the report title, six spaces
    // and that place's name.
    mdm.ATPlaces->locate("ID", 3);
    pressOkWhenShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "خلاصه کل      محوطه سازي و ديوار محوطه");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(reps.statements(), TReps::Statements::Current);
}

TEST_F(TFSuratReportTest, EachPlaceSeparatelyShowsOneReportPerPlaceInOrder)
{
    CustomReportChoice c;
    c.kind = CustomReportChoice::Financial;
    c.places = CustomReportChoice::EachPlaceSeparately;
    c.statements = CustomReportChoice::AllStatements;
    window.setChoice(c);
    pressOkWhenShown();
    // Each place separately gives three reports, in place order, each titled with its place.
    EXPECT_EQ(shown, QStringList({"خلاصه مالي      ساختمان اداري", "خلاصه مالي      ساختمان نگهباني",
                                  "خلاصه مالي      محوطه سازي و ديوار محوطه"}));
    EXPECT_EQ(reps.statements(), TReps::Statements::All) << "the menu reports follow the choice from now on";

    c.places = CustomReportChoice::AllPlacesTogether;
    window.setChoice(c);
    shown.clear();
    pressOkWhenShown();
    // All places together gives a single report whose title has no place name.
    EXPECT_EQ(shown, QStringList({"خلاصه مالي"}));
}

} // namespace
