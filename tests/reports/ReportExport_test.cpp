/*
 * Checks two things. ReportTable::figure must read printed report text back into numbers, and
 * ReportExport must write xlsx and csv files for reports built from the demo project. The xlsx
 * tests unzip sheet1.xml with zipEntry and parse it with readSheet into a map keyed by (row,
 * column). The expected sheet has the title in row 1, the statement line in row 2, the column
 * heads in row 3, and one report line per row from row 4 on.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "reports/ReportExport.h"
#include "reports/ReportTable.h"
#include "reports/StatementReports.h"
#include "reports/TransportReport.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"

#include "ZipEntry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// A sheet cell as the workbook holds it: a number or a text.
struct SheetCell
{
    // Set when the cell has no type attribute or has type "n", which marks a number cell.
    bool number = false;
    QString value;
};

// "C12" → row 12, column 2 (from 0).
QPair<int, int> cellAt(const QString &ref)
{
    int column = 0, i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        column = column * 26 + (ref[i].unicode() - 'A' + 1);
    // Rows stay 1-based as in the sheet, while columns become 0-based.
    return {ref.mid(i).toInt(), column - 1};
}

QMap<QPair<int, int>, SheetCell> readSheet(const QByteArray &xml, bool *rightToLeft)
{
    QMap<QPair<int, int>, SheetCell> cells;
    QXmlStreamReader r(xml);
    QPair<int, int> at;
    SheetCell cell;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // The direction is taken from the sheetView element; if there are several, the last one
        // wins.
        if (r.name() == QLatin1String("sheetView"))
            *rightToLeft = r.attributes().value("rightToLeft") == QLatin1String("1");
        else if (r.name() == QLatin1String("c")) {
            // The position and type are kept until the cell's following v or t element, which
            // stores its text under this position.
            at = cellAt(r.attributes().value("r").toString());
            cell = SheetCell{r.attributes().value("t").isEmpty() || r.attributes().value("t") == QLatin1String("n"), {}};
        } else if (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")) {
            cell.value = r.readElementText();
            // Only cells that carry a value are stored. A missing cell reads back through value()
            // as an empty, non-number SheetCell.
            cells[at] = cell;
        }
    }
    return cells;
}

class ReportExportTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    QTemporaryDir out;

    void SetUp() override { ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))); }
};

TEST(ReportTableTest, ReadsPrintedFiguresBackAsNumbers)
{
    // Thousands must be grouped in threes, and a decimal point needs at least one digit after it.
    // The decimal count is the number of digits after the point, so "0.0500" gives 4, and an
    // exponent form gives 0. Any text, star, lone minus, trailing point or bad grouping is
    // rejected.
    const struct { const char *text; bool figure; double value; int decimals; } cases[] = {
        {"1,234,567.12", true, 1234567.12, 2}, {"-1,234", true, -1234, 0}, {"0.0500", true, 0.05, 4},
        {"10040101", true, 10040101, 0},       {"0.3", true, 0.3, 1},      {"1.5e+20", true, 1.5e20, 0},
        {"", false, 0, 0},                     {"10040101 *", false, 0, 0}, {"0.1*1*1*1", false, 0, 0},
        {"12,34", false, 0, 0},                {"پيمانکار", false, 0, 0},  {"1,234,56", false, 0, 0},
        {"1234,567", false, 0, 0},             {",123", false, 0, 0},       {"1.", false, 0, 0},
        {"-", false, 0, 0},                    {"1e", false, 0, 0},
    };
    for (const auto &c : cases) {
        int decimals = -1;
        const std::optional<double> v = ReportTable::figure(c.text, &decimals);
        ASSERT_EQ(v.has_value(), c.figure) << c.text;
        if (c.figure) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
            EXPECT_EQ(decimals, c.decimals) << c.text;
        }
    }
    // A long figure printed without separators is a code and keeps its plain look.
    bool grouped = true;
    // grouped is false only for a plain run of digits. Separators, or a decimal part as in
    // "12.50", set it to true.
    ReportTable::figure("10040101", nullptr, &grouped);
    EXPECT_FALSE(grouped);
    ReportTable::figure("10,040,101", nullptr, &grouped);
    EXPECT_TRUE(grouped);
    ReportTable::figure("12.50", nullptr, &grouped);
    EXPECT_TRUE(grouped);
}

TEST_F(ReportExportTest, XlsxHoldsTheReportsFiguresAsNumbersInARightToLeftSheet)
{
    const ReportContent content = StatementReports::build(mdm, "frxmali", ReportFilter{1, {}, 1});
    const QString file = out.filePath("mali.xlsx");
    QString error;
    ASSERT_TRUE(ReportExport::writeXlsx(content, file, &error)) << error.toStdString();
    // No ".part" file may be left beside a finished export.
    EXPECT_FALSE(QFile::exists(file + ".part"));

    bool rightToLeft = false;
    const QMap<QPair<int, int>, SheetCell> sheet = readSheet(zipEntry(file, "xl/worksheets/sheet1.xml"), &rightToLeft);
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(rightToLeft);
    EXPECT_EQ(sheet.value({1, 0}).value, "خلاصه مالي");
    EXPECT_EQ(sheet.value({2, 0}).value, content.statementLine);
    for (int c = 0; c < content.columns.size(); ++c)
        EXPECT_EQ(sheet.value({3, c}).value, content.columns[c].head);

    // Every line on its own row under the heads; every figure a number cell of the same value.
    int figures = 0;
    for (int i = 0; i < content.lines.size(); ++i) {
        const ReportLine &line = content.lines[i];
        const int row = 4 + i;
        if (line.cells.isEmpty()) {
            EXPECT_EQ(sheet.value({row, 0}).value, line.text) << row;
            continue;
        }
        for (int c = 0; c < line.cells.size(); ++c) {
            const SheetCell cell = sheet.value({row, c});
            // Only cells in numeric columns that parse as figures must be number cells of the same
            // value. Every other cell must hold its printed text unchanged.
            const std::optional<double> figure = content.columns[c].numeric ? ReportTable::figure(line.cells[c]) : std::nullopt;
            if (figure) {
                ++figures;
                EXPECT_TRUE(cell.number) << row << ":" << c;
                EXPECT_DOUBLE_EQ(cell.value.toDouble(), *figure) << row << ":" << c << " " << line.cells[c].toStdString();
            } else {
                EXPECT_EQ(cell.value, line.cells[c]) << row << ":" << c;
            }
        }
    }
    // Requires more than 50 figures, so the check cannot pass on a report with hardly any numbers.
    EXPECT_GT(figures, 50);
}

TEST_F(ReportExportTest, CsvIsUtf8WithAMarkAndPlainFigures)
{
    ReportContent content = TransportReport::build(mdm, ReportFilter{1, {}, 1});
    // Replaces the first line's text to test CSV quoting. The comma and quotes force the field
    // into quotes, with the inner quotes doubled.
    content.lines.first().text = "a, \"quoted\" name";
    const QString file = out.filePath("haml.csv");
    ASSERT_TRUE(ReportExport::writeCsv(content, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The mark is skipped before splitting on CRLF. The file must hold one head line plus one line
    // for each report line.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), content.lines.size() + 1);
    EXPECT_EQ(lines[0], "رديف,آيتم حاوي مصالح,مقدار,واحد,ضرايب,مقدار مصالح,ملاحظات");
    EXPECT_EQ(lines[1], "\"a, \"\"quoted\"\" name\"");
    // A figure printed with separators goes out without them, with its printed decimals.
    for (int i = 0; i < content.lines.size(); ++i) {
        const ReportLine &l = content.lines[i];
        // Finds the first detail line whose third cell carries separators. Its CSV line must hold
        // that figure with the commas removed.
        if (l.kind == ReportLine::Kind::Detail && l.cells.value(2).contains(',')) {
            EXPECT_TRUE(lines[i + 1].contains(QString(l.cells[2]).remove(',')));
            break;
        }
    }
}

TEST_F(ReportExportTest, AnUnwritableFileIsAMessageAndLeavesNothing)
{
    const ReportContent content = StatementReports::build(mdm, "frxkholasekol", ReportFilter{1, {}, 1});
    // The folder does not exist. Both writers must fail, the xlsx error must name the file, and no
    // ".part" file may be left.
    const QString file = out.filePath("no/such/folder/kol.xlsx");
    QString error;
    EXPECT_FALSE(ReportExport::writeXlsx(content, file, &error));
    EXPECT_TRUE(error.contains(file));
    EXPECT_FALSE(ReportExport::writeCsv(content, out.filePath("no/such/folder/kol.csv"), &error));
    EXPECT_FALSE(QFile::exists(file + ".part"));
}

} // namespace
