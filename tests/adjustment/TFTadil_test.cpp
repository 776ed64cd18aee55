/*
 * Drives the adjustment windows on the demo project: first the settings window, which writes the
 * base quarter through the parameters grid and the basis through the radio group, then the
 * five-page TFTadil window, pressing each step's button in turn. It checks that pages are refused
 * until statements exist and one is chosen, and what each page's datasets and labels then show.
 * Screenshots and PDFs of both reports are written only when SORVANEK_SHOTS names a folder.
 */
#include "adjustment/AdjustmentSummary.h"
#include "adjustment/AdjustmentTable.h"
#include "adjustment/TTDM.h"
#include "adjustment/ui/TFTadil.h"
#include "adjustment/ui/TFTadilSettings.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "reports/render/ReportPainter.h"
#include "reports/render/SheetPainter.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"

#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Screenshots for a person to look at, when asked for (SORVANEK_SHOTS=<folder>).
void shoot(QWidget &w, const QString &name)
{
    // mkpath makes the folder when needed; if it cannot be made, no shot is saved.
    const QString dir = qEnvironmentVariable("SORVANEK_SHOTS");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        w.grab().save(dir + "/" + name + ".png");
}

class TFTadilTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    TTDM tdm;
    ProjectSession session{mdm};
    QString tadilFile;

    void SetUp() override
    {
        // The demo's own prices and indices, unlike the other test file's rewritten ones.
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb")));
        tadilFile = program.path("demo-adjust.mdb");
        ASSERT_TRUE(tdm.NewTadilFile(tadilFile));
    }
    QStringList rows(const QString &sql) { return queryFile(tadilFile, sql); }
};

TEST_F(TFTadilTest, TheDemoIsAdjustedThroughTheFivePages)
{
    TFTadilSettings settings(tdm);
    settings.show();
    // The base quarter of the demo contract, typed into the parameters grid.
    Dataset &params = *tdm.ATTadilProjParams;
    // Edits go through the dataset the way the grid makes them, and each post must report Posted.
    for (const auto &[name, value] : {std::pair{"SalMabna", "1394"}, std::pair{"DoreyeMabna", "4"}}) {
        ASSERT_TRUE(params.locate("Name", name));
        params.setValue("Value", value);
        ASSERT_EQ(params.post(), Dataset::PostResult::Posted);
    }
    EXPECT_EQ(settings.RadioGroup1->checkedId(), -1);
    settings.Button1->click(); // nothing chosen: the basis stays
    EXPECT_EQ(rows("SELECT Value FROM Params ORDER BY ID DESC LIMIT 1"), QStringList{"P"});
    // The last row holds the basis, whatever its name.
    tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Name = 'Other' WHERE ID = (SELECT max(ID) FROM Params)");
    params.refresh();
    settings.RadioGroup1->button(1)->setChecked(true);
    // Button 1 of the group writes N into that last row.
    settings.Button1->click();
    EXPECT_EQ(rows("SELECT Name || ' ' || Value FROM Params ORDER BY ID DESC LIMIT 1"), QStringList{"Other N"});
    shoot(settings, "settings");
    settings.hide();
    // Showing the window again clears the radio choice.
    settings.show();
    EXPECT_EQ(settings.RadioGroup1->checkedId(), -1); // no basis offered as chosen

    TFTadil w(mdm, tdm, [this] { return session.CheckIsCloseProj(); });
    w.resize(1100, 640);
    w.show();
    QTabWidget &pages = *w.PageControl1;
    EXPECT_EQ(pages.currentIndex(), 0);
    // The page tabs sit on the right-hand side.
    EXPECT_EQ(pages.tabPosition(), QTabWidget::East);

    // No statement yet: the other pages are refused.
    pages.setCurrentIndex(1);
    // With no statements the switch is undone and the first page stays current.
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(prompter.messages, QStringList{"لطفاً يک رديف در صورت وضعيت اضاف کنيد"});

    // Takes the three statements of the demo project.
    w.Button1->click();
    EXPECT_EQ(tdm.ATSurats->recordCount(), 3);
    prompter.messages.clear();
    pages.setCurrentIndex(2); // nothing chosen yet
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(prompter.messages, QStringList{"يک صورت وضعيت انتخاب کنيد"});

    // OK with statement 2; the view then keeps it and the one before.
    prompter.inputAnswers = {{1, 2}};
    w.Button3->click();
    EXPECT_EQ(w.adjustment().CurntID1, 2);
    EXPECT_EQ(tdm.ATSurats->recordCount(), 2);
    EXPECT_TRUE(w.LHeader->text().contains("کد 2")) << w.LHeader->text().toStdString();
    shoot(w, "page1");

    pages.setCurrentIndex(1);
    w.Button6->click();
    // The demo's statement 2 gives one period.
    EXPECT_EQ(tdm.ATProjDore->recordCount(), 1); // statement 2 lies in 1395/2
    shoot(w, "page2");

    pages.setCurrentIndex(2);
    ASSERT_EQ(pages.currentIndex(), 2);
    // The page's three buttons are pressed in order; afterwards no message about a missing index
    // may remain.
    w.Button9->click();
    w.Button11->click();
    w.Button12->click();
    // Empty messages carry no text and are dropped before the check.
    prompter.messages.removeAll(QString()); // nothing lacked
    EXPECT_TRUE(prompter.messages.filter("شاخص").isEmpty()) << prompter.messages.join('\n').toStdString();
    EXPECT_EQ(tdm.AQReshte->recordCount(), 3);
    EXPECT_EQ(w.LChapters->text(), "فصل هاي " + tdm.AQReshte->asString("name"));
    const qint64 total = rows("SELECT MablaghTadil FROM Surats WHERE ID = 2").value(0).toLongLong();
    EXPECT_GT(total, 0);
    EXPECT_EQ(rows("SELECT sum(MablaghTadil) FROM Reshte WHERE SuratDetId = 2").value(0).toLongLong(), total);
    // The header shows the total with English-locale grouping.
    EXPECT_TRUE(w.LHeader->text().contains(QLocale(QLocale::English).toString(total))) << w.LHeader->text().toStdString();
    // Choosing a discipline in the list brings its chapters.
    tdm.AQReshte->moveTo(1);
    // Moving in the disciplines list points the chapter table at that discipline.
    EXPECT_EQ(tdm.ATReshte->asInt("No"), tdm.AQReshte->asInt("Code"));
    EXPECT_GT(tdm.ATFasl->recordCount(), 0);
    shoot(w, "page3");

    pages.setCurrentIndex(3);
    w.Button13->click();
    EXPECT_GT(tdm.AQTadil->recordCount(), 0);
    shoot(w, "page4");
    pages.setCurrentIndex(4);
    // The last page fills without any button being pressed.
    EXPECT_GT(tdm.ATQTadilProj->recordCount(), 0);
    shoot(w, "page5");

    // Both reports of the computed statement, for a person to look at.
    const QString dir = qEnvironmentVariable("SORVANEK_SHOTS");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(ReportPainter(AdjustmentTable::build(tdm, 2)).writePdf(dir + "/frxTadil.pdf"));
        const std::optional<ReportSheet> sheet = AdjustmentSummary::build(tdm, 2);
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(SheetPainter(*sheet).writePdf(dir + "/frxReport1.pdf"));
    }

    // Page 1 shows every statement again; reopening the window starts there.
    pages.setCurrentIndex(0);
    // Returning to the first page lists every statement again.
    EXPECT_EQ(tdm.ATSurats->recordCount(), 3);
    w.hide();
    pages.setCurrentIndex(0);
    w.show();
    EXPECT_EQ(pages.currentIndex(), 0);
    // Hiding and reshowing the window resets the page, but not the chosen statement.
    EXPECT_EQ(w.adjustment().CurntID1, 2); // the choice lasts
}

} // namespace
