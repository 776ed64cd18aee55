/*
 * Checks how a PageSetup of paper, orientation and margins lays out a statement report again. It
 * also checks that the setup chosen in a preview is stored per template name and reused by later
 * previews. Finally it checks that the preview exports its table to XLSX and CSV. SetUp opens the
 * demo project and builds frxrizmetre for statement 2. Layout is judged by page size in
 * millimetres, page count and where ink first appears on a page. Exports are driven through
 * RecordingPrompter: its queued save answers give the chosen file names, and its messages collect
 * any errors shown to the user.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "reports/StatementReports.h"
#include "reports/render/PageSetup.h"
#include "reports/render/ReportPainter.h"
#include "reports/render/ReportPreview.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>

namespace {

class ReportPreviewTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    ReportContent content;

    void SetUp() override
    {
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb")));
        content = StatementReports::build(mdm, "frxrizmetre", ReportFilter{2, {}, 2});
    }

    // Equal margins on all four sides, 10 mm unless given.
    static PageSetup setup(QPageSize::PageSizeId paper, bool landscape, double margin = 10)
    {
        PageSetup s;
        s.paper = QPageSize(paper);
        s.landscape = landscape;
        s.marginsMm = QMarginsF(margin, margin, margin, margin);
        return s;
    }

    // How far from the left edge the first ink of a page's header is, in millimetres.
    static double leftInkMm(const ReportDocument &d)
    {
        const QSizeF mm = d.pageSizeMm();
        QImage image(int(mm.width() * 4), int(mm.height() * 4), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        d.paintPage(p, 0, QRectF(0, 0, image.width(), image.height()));
        p.end();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    return x / 4.0;
        return -1;
    }
};

TEST_F(ReportPreviewTest, PageSetupLaysBandedReportsOutOnTheChosenPaper)
{
    // Page count of the default layout, which is A4 portrait as the preview test below shows.
    const int a4 = ReportPainter(content).pageCount();
    const auto a5 = setup(QPageSize::A5, false).apply(content);
    EXPECT_EQ(a5->pageSizeMm().toSize(), QSize(148, 210));
    EXPECT_GT(a5->pageCount(), a4) << "a smaller paper holds fewer lines";
    const auto a3 = setup(QPageSize::A3, true).apply(content);
    EXPECT_EQ(a3->pageSizeMm().toSize(), QSize(420, 297));

    // The margins move the printed area.
    EXPECT_NEAR(leftInkMm(*setup(QPageSize::A4, false, 10).apply(content)), 10, 1);
    EXPECT_NEAR(leftInkMm(*setup(QPageSize::A4, false, 25).apply(content)), 25, 1);
    // Margins that leave no paper fall back to the painter's own edge.
    EXPECT_NEAR(leftInkMm(*setup(QPageSize::A4, false, 200).apply(content)), 10, 1);
}

TEST_F(ReportPreviewTest, PageSetupIsRememberedPerReport)
{
    {
        ReportPreview preview(content);
        EXPECT_EQ(preview.report().pageSizeMm().toSize(), QSize(210, 297));
        // Applying a setup in the preview stores it under the template name. So a preview created
        // later for the same content opens in A3 landscape, while another template keeps A4
        // portrait. PageSetup::load then returns the stored values.
        preview.applyPageSetup(setup(QPageSize::A3, true));
        EXPECT_EQ(preview.report().pageSizeMm().toSize(), QSize(420, 297));
    }
    EXPECT_EQ(ReportPreview(content).report().pageSizeMm().toSize(), QSize(420, 297));
    const ReportContent other = StatementReports::build(mdm, "frxmali", ReportFilter{2, {}, 2});
    EXPECT_EQ(ReportPreview(other).report().pageSizeMm().toSize(), QSize(210, 297));
    const std::optional<PageSetup> saved = PageSetup::load("frxrizmetre");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->landscape);
    EXPECT_EQ(saved->paper.id(), QPageSize::A3);
}

TEST_F(ReportPreviewTest, ExportsTheShownReportsTable)
{
    ReportPreview preview(content);
    EXPECT_TRUE(preview.findChild<QPushButton *>("XlsxButton")->isEnabled());
    // Three queued answers: a name without extension, which ends up as riz.xlsx, then a CSV name
    // whose upper-case extension is kept. The last, empty answer cancels the third export without
    // any message.
    prompter.saveAnswers = {program.path("riz"), program.path("riz.CSV"), ""};
    preview.exportXlsx();
    preview.exportCsv();
    preview.exportXlsx(); // cancelled
    EXPECT_TRUE(QFile::exists(program.path("riz.xlsx")));
    EXPECT_TRUE(QFile::exists(program.path("riz.CSV")));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();

    // A path in a missing folder must give exactly one message, and it must begin with the
    // XLSX-not-saved text.
    prompter.saveAnswers = {program.path("no/such/folder/riz.xlsx")};
    preview.exportXlsx();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith("فايل XLSX ذخيره نشد"));

    // Pages without a table behind them have nothing to export.
    ReportPreview pagesOnly(std::make_unique<ReportPainter>(content));
    EXPECT_FALSE(pagesOnly.findChild<QPushButton *>("XlsxButton")->isEnabled());
    EXPECT_FALSE(pagesOnly.findChild<QPushButton *>("PageSetupButton")->isEnabled());
}

} // namespace
