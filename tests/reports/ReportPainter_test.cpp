/*
 * Checks that the report painter splits built statement reports into pages, writes PDFs with the
 * same page count, and paints visible ink on a page. It also checks that a preview reports the
 * same page count and limits its zoom. Each test opens a copy of the demo project in SetUp and
 * builds report content through StatementReports for a named template. That content is then
 * wrapped in a ReportPainter or ReportPreview. PDF page counts are checked against a count of page
 * objects found in the raw file text.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "reports/StatementReports.h"
#include "reports/render/ReportPainter.h"
#include "reports/render/ReportPreview.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Reads the PDF bytes as Latin-1 text and counts "/Type /Page" entries; the [^s] drops the "/Type
// /Pages" tree nodes so only leaf pages count. Returns -1 if the file cannot be opened, which
// never matches a page count.
int pdfPageCount(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

class ReportPainterTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    void SetUp() override { ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))); }

    // Filters to one statement with no place filter, and names the same statement in the header.
    ReportContent build(const QString &name, qint64 statement = 1)
    {
        return StatementReports::build(mdm, name, ReportFilter{statement, {}, statement});
    }
};

TEST_F(ReportPainterTest, EveryReportWritesAPdfWithItsPages)
{
    for (const QString name : {"frxrizmetre", "frxrizmetreP", "frxmali", "frxkholasereshteP", "frxkholasekol"}) {
        const ReportContent content = build(name);
        const ReportPainter painter(content);
        // Level-0 group headers are counted as disciplines; frxkholasekol is left out of the
        // minimum-page check below.
        int disciplines = 0;
        for (const ReportLine &l : content.lines)
            disciplines += l.kind == ReportLine::Kind::GroupHeader && l.level == 0;
        if (name != "frxkholasekol") {
            EXPECT_GE(painter.pageCount(), disciplines) << "each discipline starts a page: " << name.toStdString();
        }
        const QString pdf = program.path(name + ".pdf");
        ASSERT_TRUE(ReportPainter::writePdf(content, pdf)) << name.toStdString();
        EXPECT_EQ(pdfPageCount(pdf), painter.pageCount()) << name.toStdString();
    }
    // No page ends on a group's header, and every discipline after the first starts a page.
    for (const QString name : {"frxrizmetre", "frxrizmetreP", "frxkholaseyemetreP"}) {
        const ReportContent content = build(name);
        const ReportPainter painter(content);
        // Starts at page 1 because page 0 has no line before it; for every later page the first
        // line must be positive so the line just before it can be inspected.
        for (int page = 1; page < painter.pageCount(); ++page) {
            const int first = painter.firstLineOf(page);
            ASSERT_GT(first, 0);
            EXPECT_NE(content.lines[first - 1].kind, ReportLine::Kind::GroupHeader) << name.toStdString() << page;
        }
        for (int i = 0; i < content.lines.size(); ++i) {
            // Any line flagged newPage must be the first line of some page; the inner loop checks
            // every page, page 0 included.
            if (content.lines[i].newPage) {
                bool starts = false;
                for (int page = 0; page < painter.pageCount(); ++page)
                    starts |= painter.firstLineOf(page) == i;
                EXPECT_TRUE(starts) << name.toStdString() << i;
            }
        }
    }
    // The detailed report of a whole statement runs over several pages.
    EXPECT_GT(ReportPainter(build("frxrizmetre")).pageCount(), 3);
}

TEST_F(ReportPainterTest, EmptyReportIsOnePageAndAnUnwritableFileIsReported)
{
    ReportContent empty = build("frxmali");
    empty.lines.clear();
    EXPECT_EQ(ReportPainter(empty).pageCount(), 1);
    QString error;
    EXPECT_FALSE(ReportPainter::writePdf(empty, program.path("no/such/folder/x.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ReportPainterTest, PagesPaintInkAndPreviewZooms)
{
    const ReportContent content = build("frxrizmetre");
    const ReportPainter painter(content);
    QImage page(420, 594, QImage::Format_RGB32);
    // The image is filled red first so an unpainted pixel would show; pixel (1,1) coming out white
    // proves the background covers the whole rect.
    page.fill(Qt::red);
    {
        QPainter p(&page);
        painter.paintPage(p, 0, QRectF(0, 0, page.width(), page.height()));
    }
    // Pixels with gray below 100 count as ink; more than 1000 of them means text or rules were
    // drawn.
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 100;
    EXPECT_EQ(page.pixel(1, 1), QColor(Qt::white).rgb()) << "the whole page is painted";
    EXPECT_GT(dark, 1000);

    ReportPreview preview(content);
    EXPECT_EQ(preview.report().pageCount(), painter.pageCount());
    const double before = preview.zoom();
    preview.setZoom(before * 2);
    EXPECT_DOUBLE_EQ(preview.zoom(), before * 2);
    // A zoom of 100 must be clamped to at most 4.
    preview.setZoom(100);
    EXPECT_LE(preview.zoom(), 4.0);
}

} // namespace
