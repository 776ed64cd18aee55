/*
 * Checks that each command on the analysis window's two report menus, and the settings window's
 * report button, opens a report preview of the expected table. The fixture opens a copy of the
 * demo project and builds the analysis window under a parent widget. menu finds a top-level menu's
 * commands by caption. previewOf registers a modal handler that records the preview's template
 * name and rejects the preview, and only then triggers the command. The prompter collects every
 * message shown, so tests can check for silence or for one specific error.
 */
#include "analysis/tables/AnalysisTableTexts.h"
#include "analysis/ui/TFAnalysis.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/ui/TFProjSettings.h"
#include "reports/render/ReportPreview.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/ModalDriver.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace AnalysisTableTexts;

// The report menus of the analysis window and the settings window's report button, over
// the demo project with its analysis complete.
class AnalysisTableMenusTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    QWidget main;
    TFAnalysis *analysis = nullptr;

    void SetUp() override
    {
        // If opening fails, the test stops here and prints whatever messages the prompter
        // recorded.
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
        // Parenting to main makes Qt delete the window along with the fixture's widget.
        analysis = new TFAnalysis(mdm, &main);
    }
    QList<QAction *> menu(const QString &caption)
    {
        for (QAction *top : analysis->menuBar()->actions())
            if (top->text() == caption && top->menu())
                return top->menu()->actions();
        // A missing caption fails the test but still returns an empty list, so a caller's loop
        // over the commands simply does nothing.
        ADD_FAILURE() << caption.toStdString();
        return {};
    }
    // Triggers a menu command and returns the template name of the preview it opens.
    QString previewOf(QAction *command)
    {
        QString shown;
        // The handler is registered before the trigger because the preview runs modally and would
        // otherwise block trigger. Rejecting it lets trigger return. A preview without content
        // records an empty name, which then fails the comparison.
        whenModal<ReportPreview>([&](ReportPreview *p) {
            shown = p->content() ? p->content()->templateName : QString();
            p->reject();
        });
        command->trigger();
        return shown;
    }
};

TEST_F(AnalysisTableMenusTest, EveryMenuCommandPreviewsItsTable)
{
    QStringList captions, shown;
    // Commands are gathered in menu order, estimates menu first, so captions and template names
    // pair up position by position: the thirteenth caption belongs to the thirteenth template.
    for (const QString &m : {MenuEstimates, MenuAnalysis})
        for (QAction *a : menu(m)) {
            captions << a->text();
            shown << previewOf(a);
        }
    EXPECT_EQ(captions, (QStringList{MenuEstimate, MenuEstimateChapterSummary, MenuEstimateSummary, MenuTable1, MenuTable2,
                                     MenuTable3, MenuTable4, MenuTable5, MenuAnalysisSummary, MenuTableAlef, MenuTableB,
                                     MenuTableP, MenuTable4Estimate}));
    EXPECT_EQ(shown, (QStringList{"frxAnalysBaravord", "frxBKhol", "frxBKol", "frxNozuli", "frx65", "frxT3", "frxT4",
                                  "frxT5", "frxT6", "frxTAlef", "frxB", "frxP", "frxT4_Bar"}));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(AnalysisTableMenusTest, ABadParameterShowsAMessageAndNoTable)
{
    // A non-numeric value is stored for the parameter, and the parameter table is refreshed if it
    // is already open, so the build reads the bad value rather than a cached one.
    mdm.ADOConnectionProject->exec("UPDATE Params SET Value = 'x' WHERE Name = 'ZaribBalasari'");
    if (mdm.ATProjParams->isActive())
        mdm.ATProjParams->refresh();
    for (QAction *a : menu(MenuAnalysis))
        if (a->text() == MenuTable4)
            a->trigger(); // no preview opens: the test would hang otherwise
    // Exactly one message is expected, and it quotes the offending value between guillemets.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("«x»")) << prompter.messages[0].toStdString();
}

TEST_F(AnalysisTableMenusTest, TheSettingsWindowShowsTable5)
{
    // The settings window is owned by main, and its report button is found by caption.
    auto *settings = new TFProjSettings(mdm, session, &main);
    QPushButton *report = nullptr;
    for (QPushButton *b : settings->findChildren<QPushButton *>())
        if (b->text() == CurrentRowReport)
            report = b;
    ASSERT_NE(report, nullptr);
    QString shown;
    // Same pattern as previewOf: record the template name, reject the preview, then click.
    whenModal<ReportPreview>([&](ReportPreview *p) {
        shown = p->content() ? p->content()->templateName : QString();
        p->reject();
    });
    report->click();
    EXPECT_EQ(shown, "frxT5");
}

} // namespace
