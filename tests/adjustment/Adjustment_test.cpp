/*
 * Tests the adjustment of statements: first the splitting of a statement into quarters and the
 * per-period arithmetic on their own, then the whole sequence on a copy of the demo project with
 * known amounts, and last the two reports built from the result. The fixture rewrites the price
 * list, the index database and the measurement, opens the project, makes a new adjustment project
 * from its template and sets the base quarter. RecordingPrompter replaces the dialogs: tests read
 * its recorded messages and questions and queue its answers beforehand. runAll gives the steps in
 * the order they run, and steps taken before a statement is chosen only ask for one.
 */
#include "adjustment/Adjustment.h"
#include "adjustment/AdjustmentPeriods.h"
#include "adjustment/AdjustmentSummary.h"
#include "adjustment/AdjustmentTable.h"
#include "adjustment/ChapterAmounts.h"
#include "adjustment/TTDM.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using Period = AdjustmentPeriods::Period;

TEST(AdjustmentPeriods, QuartersOfAStatementWithTheirDays)
{
    // Each expected Period is {year, quarter, days in that quarter, days of the whole statement};
    // 13960215 to 13960620 gives 48 + 82 = 130, so the last field repeats in every period of a
    // case.
    const struct
    {
        qint64 start, end;
        QList<Period> periods;
    } cases[] = {
        // 17 days of Ordibehesht and 31 of Khordad; Tir, Mordad and 20 days of Shahrivar.
        {13960215, 13960620, {{1396, 1, 48, 130}, {1396, 2, 82, 130}}},
        {13960101, 13960331, {{1396, 1, 93, 93}}},
        // Across a year end: Esfand 1395 (30 days on the calendar) and Farvardin 1396.
        {13951201, 13960131, {{1395, 4, 30, 61}, {1396, 1, 31, 61}}},
        // Middle quarters count the fixed lengths, not the calendar: 1395/4 has 89 (1395 mod 4 =
        // 3) though its Esfand has 30 days; the statement counts 221 calendar days.
        {13950601, 13960110, {{1395, 2, 31, 221}, {1395, 3, 90, 221}, {1395, 4, 89, 221}, {1396, 1, 10, 221}}},
        {13960510, 13960510, {{1396, 2, 1, 1}}},
        // No days: end before start, unreadable dates.
        {13960620, 13960215, {}},
        {0, 13960215, {}},
        {13961301, 13961310, {}},
        {13960732, 13960801, {}},
    };
    // The streamed dates name the failing case.
    for (const auto &c : cases)
        EXPECT_EQ(AdjustmentPeriods::form(c.start, c.end), c.periods) << c.start << " " << c.end;
}

TEST(AdjustmentComputation, PeriodAdjustmentIsTheIndexChangeTimesTheDifferenceShare)
{
    // Arguments are current index, base index, amount difference, days in the period and days in
    // total: (120 − 100) / 100 × 600,000 × 93/93 = 120,000.
    EXPECT_EQ(Adjustment::periodAdjustment(120, 100, 1000000 - 400000, 93, 93), 120000);
    EXPECT_EQ(Adjustment::periodAdjustment(120, 100, 600000, 48, 130), 44308); // 120000 × 48/130 = 44307.69
    // An index below the base gives a negative adjustment: (90 − 100) / 100 × 600,000 = −60,000.
    EXPECT_EQ(Adjustment::periodAdjustment(90, 100, 600000, 93, 93), -60000);
    // Halves go to the even neighbour.
    EXPECT_EQ(Adjustment::periodAdjustment(150, 100, 1, 1, 1), 0);
    EXPECT_EQ(Adjustment::periodAdjustment(150, 100, 3, 1, 1), 2);
    // An amount beyond 32 bits stays whole.
    EXPECT_EQ(Adjustment::periodAdjustment(200, 100, 5000000000LL, 1, 1), 5000000000LL);
}

// The demo project with its measurement replaced by a few rows of known amounts, prices
// made round in its price list, an adjustment project from the template and an index
// table of a handful of values:
//   statement 1: chapter 1 of discipline 10: 400 × 1,000 = 400,000
//   statement 2: chapter 1: 1,000 × 1,000 = 1,000,000 (supervisor 2,000,000);
//                chapter 2: 10 × 500 = 5,000 (not in statement 1);
//                chapter 3: 2 × 100 = 200 (no base index);
//                chapter 1 of discipline 20: 3 × 1,000 = 3,000 (no index for 1395/2).
// Base 1394/4: chapter 1 at 100, chapter 2 at 100, 20/1 at 100; 1395/2: chapter 1 at
// 120, chapter 2 at 110. Statement 2 (1395/04/01 to 1395/06/31) lies in 1395/2 alone.
class AdjustmentTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    TTDM tdm;
    // Members are constructed in declaration order, so session and adjustment are built after the
    // mdm and tdm they take; the adjustment gets a callback that calls session.CheckIsCloseProj.
    ProjectSession session{mdm};
    Adjustment adjustment{mdm, tdm, [this] { return session.CheckIsCloseProj(); }};
    QString tadilFile;

    void SetUp() override
    {
        // Round prices for the four items of the measurement rows, so each chapter amount is
        // simply quantity times price.
        ASSERT_TRUE(makeDatabase(program.path("DB/95.mdb"), {
            "UPDATE PriceList SET phi = 1000 WHERE MasterItem IN (10010101, 20010101)",
            "UPDATE PriceList SET phi = 500 WHERE MasterItem = 10020101",
            "UPDATE PriceList SET phi = 100 WHERE MasterItem = 10030101",
        }));
        // Replaces every section index with the fixture's six; chapter 10/3 has only a 1395/2
        // value, so it lacks a base index, and 20/1 has only its base.
        ASSERT_TRUE(makeDatabase(program.path("DB/tadil.mdb"), {
            "DELETE FROM SectionIndex",
            "INSERT INTO SectionIndex (FaharesId, SectionCode, Year, Semester, Value) VALUES"
            " (10, 1, 1394, 4, 100), (10, 2, 1394, 4, 100), (20, 1, 1394, 4, 100),"
            " (10, 1, 1395, 2, 120), (10, 2, 1395, 2, 110), (10, 3, 1395, 2, 130)",
        }));
        const QString fn = program.copyOf("Demo.mdb", "demo.mdb");
        // Statement 2's chapter 1 takes rows 2 and 3: P quantities 600 + 400 give 1,000,000, while
        // N quantities 1,200 + 800 give 2,000,000.
        ASSERT_TRUE(makeDatabase(fn, {
            "DELETE FROM RizMetre",
            "INSERT INTO RizMetre (\"Row\", Item, PlaceId, SoratvaziyatID, QuantityP, ZaribP, QuantityN, ZaribN,"
            " QuantityK, ZaribK) VALUES"
            " (1, 10010101, 1, 1, 400, 1, 400, 1, 400, 1),"
            " (2, 10010101, 1, 2, 600, 1, 1200, 1, 600, 1),"
            " (3, 10010101, 2, 2, 400, 1, 800, 1, 400, 1),"
            " (4, 10020101, 1, 2, 10, 1, 10, 1, 10, 1),"
            " (5, 10030101, 1, 2, 2, 1, 2, 1, 2, 1),"
            " (6, 20010101, 1, 2, 3, 1, 3, 1, 3, 1)",
        }));
        // The recorded messages explain a failed open.
        ASSERT_TRUE(session.OpenFile(fn)) << prompter.messages.join('\n').toStdString();
        tadilFile = program.path("adjust.mdb");
        ASSERT_TRUE(tdm.NewTadilFile(tadilFile));
        // The base quarter matching the 1394/4 indices; messages from setup are cleared so each
        // test sees only its own.
        setParam("SalMabna", "94");
        setParam("DoreyeMabna", "4");
        prompter.messages.clear();
    }

    void setParam(const QString &name, const QString &value)
    {
        // Writes a parameter by name and refreshes the dataset, so later lookups see the new
        // value.
        tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Value = ? WHERE Name = ?", {value, name});
        tdm.ATTadilProjParams->refresh();
    }
    void setBasis(const QString &basis)
    {
        // The basis is whatever the last Params row holds, whatever its name.
        tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Value = ? WHERE ID = (SELECT max(ID) FROM Params)", {basis});
    }
    QStringList rows(const QString &sql) { return queryFile(tadilFile, sql); }
    // Chapters of a statement as "discipline/chapter: previous current base".
    QStringList chapters(qint64 statement)
    {
        // "-" stands for NULL, so a chapter never given a previous amount or a base index shows
        // it.
        return rows(QString("SELECT ReshteNo || '/' || No || ': ' || ifnull(MablaghGhabli, '-') || ' ' ||"
                            " ifnull(MablaghFeli, '-') || ' ' || ifnull(ShakheseMabna, '-') FROM Fasl"
                            " WHERE SuratDetId = %1 ORDER BY ReshteNo, No").arg(statement));
    }
    // The full sequence for one statement; each step after choose acts on the chosen statement and
    // the one before it.
    void runAll(qint64 statement)
    {
        adjustment.takeStatements();
        adjustment.choose(statement);
        adjustment.formPeriods();
        adjustment.transferCurrent();
        adjustment.transferPrevious();
        adjustment.compute();
    }
};

TEST_F(AdjustmentTest, OpensBesideTheProjectFromTheTemplateReplacingAnExistingFile)
{
    EXPECT_TRUE(session.IsProjOpen);
    EXPECT_TRUE(mdm.ADOConnectionProject->isOpen());
    EXPECT_TRUE(tdm.isOpen());
    EXPECT_TRUE(tdm.ADOConnectionTadilProg->isOpen());
    EXPECT_TRUE(tdm.ATSurats->isActive());
    EXPECT_TRUE(tdm.AQReshte->isActive());
    EXPECT_TRUE(tdm.AQTadil->isActive());
    EXPECT_EQ(tdm.ATTdFahares->recordCount(), 5);

    // A second NewTadilFile at the same path replaces the file from the template: the inserted row
    // is gone and no question is asked.
    tdm.ADOConnectionTadilProj->exec("INSERT INTO Surats (Name) VALUES ('کهنه')");
    QString again = program.path("adjust"); // the extension is forced
    ASSERT_TRUE(tdm.NewTadilFile(again));
    EXPECT_EQ(again, tadilFile);
    EXPECT_EQ(rows("SELECT count(*) FROM Surats"), QStringList{"0"});
    EXPECT_TRUE(prompter.messages.isEmpty());

    // A file that is not an adjustment project fails to open and closes the adjustment side,
    // leaving the project open.
    EXPECT_FALSE(tdm.OpenTadilFile(program.copyOf("Demo.mdb", "not-adjustment.mdb")));
    EXPECT_FALSE(tdm.isOpen());
    EXPECT_FALSE(tdm.ATSurats->isActive());
    EXPECT_TRUE(mdm.ADOConnectionProject->isOpen());
}

// Without its template a new adjustment project is not made, and the file chosen for it
// (here the open adjustment project) keeps every row.
TEST_F(AdjustmentTest, ANewProjectWithoutItsTemplateLeavesTheChosenFileAsItWas)
{
    tdm.ADOConnectionTadilProj->exec("INSERT INTO Surats (Name) VALUES ('نگه داشته')");
    ASSERT_TRUE(QFile::remove(program.path("DB/TadilProj.mdb")));
    QString again = tadilFile;
    EXPECT_FALSE(tdm.NewTadilFile(again));
    // Only the start of the single message is checked.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith("پروژه تعديل جديد ساخته نشد")) << prompter.messages[0].toStdString();
    EXPECT_EQ(rows("SELECT Name FROM Surats"), QStringList{"نگه داشته"});
}

TEST_F(AdjustmentTest, ParameterLookupsGiveTheValueOrSayWhatIsMissing)
{
    setParam("SalMabna", "92");
    EXPECT_EQ(tdm.GetTadilProjParam("SalMabna"), "92");
    EXPECT_EQ(tdm.GetTadilProjParamWithCaption("SalMabna"), "سال مبنا: 92");
    EXPECT_TRUE(prompter.messages.isEmpty());
    // An empty value is reported like a missing name, with the same message.
    EXPECT_EQ(tdm.GetTadilProjParam("Karfarma"), ""); // empty in the template
    EXPECT_EQ(tdm.GetTadilProjParamWithCaption("Nothing"), "");
    EXPECT_EQ(prompter.messages, (QStringList{"پارامتر  Karfarma يافت نشد ", "پارامتر  Nothing يافت نشد "}));
    // The template's last parameter holds the basis "P".
    EXPECT_EQ(tdm.basis(), "P");
}

TEST_F(AdjustmentTest, TakingStatementsAppendsThemWithEightDigitDatesAndAsksBeforeRepeating)
{
    adjustment.takeStatements();
    const QString surats = "SELECT Name || ' ' || StartDate || ' ' || EndDate || ' ' || ShakhesMabna || ' ' || SoratvaziyatID"
                           " FROM Surats ORDER BY ID";
    // The project's last parameter here is "14 ماه": not a whole number, shown as 0.
    EXPECT_EQ(rows(surats), (QStringList{"موقت 13950115 13950331 0.0 1", "موقت 13950401 13950631 0.0 2",
                                         "موقت 13950701 13950930 0.0 3"}));
    // The first take finds Surats empty and asks nothing.
    EXPECT_TRUE(prompter.questions.isEmpty());

    // With rows already present a question is asked first; answer 0 leaves the three rows as they
    // were.
    prompter.dlgAnswers = {0}; // cancel
    adjustment.takeStatements();
    EXPECT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(rows("SELECT count(*) FROM Surats"), QStringList{"3"});
    // The appended rows carry the project's last parameter as their base index, now 7.
    mdm.ADOConnectionProject->exec("UPDATE Params SET Value = '7' WHERE ID = (SELECT max(ID) FROM Params)");
    prompter.dlgAnswers = {1}; // go on
    adjustment.takeStatements();
    EXPECT_EQ(rows("SELECT count(*) FROM Surats"), QStringList{"6"});
    EXPECT_EQ(rows("SELECT DISTINCT ShakhesMabna FROM Surats WHERE ID > 3"), QStringList{"7.0"});
    // The dataset is refreshed to show all six rows.
    EXPECT_EQ(tdm.ATSurats->recordCount(), 6);
}

TEST_F(AdjustmentTest, ChoosingKeepsTheChosenStatementAndTheOneBefore)
{
    adjustment.takeStatements();
    // Each queued answer is {result, value}: 1 is OK with the value typed, 2 is Cancel.
    prompter.inputAnswers = {{1, 2}};
    ASSERT_TRUE(adjustment.chooseStatement());
    EXPECT_EQ(adjustment.idsurat, "2");
    EXPECT_EQ(adjustment.CurntID1, 2);
    EXPECT_EQ(adjustment.CurSuratNo1, 2);
    EXPECT_EQ(adjustment.PriorID, 1);
    // The statements view is narrowed to the chosen statement and the one before it.
    EXPECT_EQ(tdm.ATSurats->recordCount(), 2);
    EXPECT_EQ(tdm.ATSurats->asInt("ID"), 2);

    adjustment.choose(1); // the first is its own previous statement
    EXPECT_EQ(adjustment.PriorID, 1);
    EXPECT_EQ(tdm.ATSurats->recordCount(), 1);

    adjustment.showAllStatements();
    tdm.ATSurats->locate("ID", 3);
    adjustment.choose(99); // no such statement: the current row stays and is taken
    EXPECT_EQ(adjustment.idsurat, "99");
    EXPECT_EQ(adjustment.CurntID1, 3);
    // The previous statement is the one before the current row, statement 2.
    EXPECT_EQ(adjustment.PriorID, 2);

    prompter.inputAnswers = {{2, 0}}; // cancel changes nothing
    EXPECT_FALSE(adjustment.chooseStatement());
    EXPECT_EQ(adjustment.CurntID1, 3);
}

TEST_F(AdjustmentTest, StepsBeforeChoosingAskForAStatement)
{
    adjustment.takeStatements();
    prompter.messages.clear();
    adjustment.transferCurrent();
    adjustment.transferPrevious();
    adjustment.compute();
    // Each of the three steps shows the same message, and none of them writes a chapter row.
    EXPECT_EQ(prompter.messages, QStringList(3, "يک صورت وضعيت انتخاب کنيد"));
    EXPECT_EQ(rows("SELECT count(*) FROM Fasl"), QStringList{"0"});
}

TEST_F(AdjustmentTest, PeriodsOfTheChosenPairAndNoneForAStatementWithoutDays)
{
    adjustment.takeStatements();
    // Statement 1 now ends before it starts and so has no days.
    tdm.ADOConnectionTadilProj->exec("UPDATE Surats SET EndDate = 13950101 WHERE ID = 1");
    tdm.ATSurats->refresh();
    adjustment.choose(2);
    adjustment.formPeriods();
    // Only statement 2's period is stored, as "statement: year/quarter days/total".
    EXPECT_EQ(rows("SELECT SuratsId || ': ' || Sal || '/' || Dore || ' ' || RozDore || '/' || RozKol FROM DoreHa ORDER BY ID"),
              QStringList{"2: 1395/2 93/93"});
    ASSERT_EQ(prompter.messages.size(), 1);
    // The single message names statement 1.
    EXPECT_TRUE(prompter.messages[0].contains("1")) << prompter.messages[0].toStdString();
}

TEST_F(AdjustmentTest, AdjustsEveryChapterDisciplineAndTheStatement)
{
    runAll(2);
    // Statement 1 has a chapter row with its current amount alone: no previous amount and no base
    // index.
    EXPECT_EQ(chapters(1), (QStringList{"10/1: - 400000 -"}));
    // The chapter missing from statement 1 had nothing there; chapter 3 has no base index.
    EXPECT_EQ(chapters(2), (QStringList{"10/1: 400000 1000000 100.0", "10/2: 0 5000 100.0", "10/3: 0 200 -",
                                        "20/1: 0 3000 100.0"}));
    // 0.2 × 600,000 + 0.1 × 5,000; discipline 20 lacks its index of 1395/2.
    EXPECT_EQ(rows("SELECT No || ' ' || MablaghTadil FROM Reshte WHERE SuratDetId = 2 ORDER BY ID"),
              (QStringList{"10 120500", "20 0"}));
    // The statement's total equals the sum of its disciplines, 120,500 + 0.
    EXPECT_EQ(rows("SELECT MablaghTadil FROM Surats WHERE ID = 2"), QStringList{"120500"});
    // Each chapter lacking an index is listed with the quarter looked up: the base 1394/4 for 10/3
    // and the current 1395/2 for 20/1.
    EXPECT_EQ(prompter.messages,
              QStringList{"شاخص اين فصل ها در بانک شاخص ها يافت نشد و تعديل آنها محاسبه نشد:\n"
                          "رشته 10 فصل 3 سال 1394 سه ماهه 4\nرشته 20 فصل 1 سال 1395 سه ماهه 2"});

    // The views show the chosen statement and its disciplines with their names.
    EXPECT_EQ(tdm.ATSurats->recordCount(), 1);
    ASSERT_EQ(tdm.AQReshte->recordCount(), 2);
    EXPECT_EQ(tdm.AQReshte->valueAt(0, "name").toString(), "ابنيه");
    EXPECT_EQ(tdm.AQReshte->valueAt(0, "mablaghtadil").toLongLong(), 120500);
    // The adjustment rows pair each chapter with the quarter's index.
    tdm.AQTadil->applyFilter("(Reshte.No = 10) and (Fasl.No = 1) and (Id = 2)");
    ASSERT_EQ(tdm.AQTadil->recordCount(), 1);
    // The index paired with chapter 10/1 of statement 2 is the 1395/2 value, 120, beside its
    // previous amount of 400,000.
    EXPECT_EQ(tdm.AQTadil->asDouble("value"), 120.0);
    EXPECT_EQ(tdm.AQTadil->asInt("MablaghGHabli"), 400000);
}

TEST_F(AdjustmentTest, FirstStatementHasNoPreviousAmounts)
{
    // Statement 1 is its own previous statement, and its previous amount is written as 0 rather
    // than left empty.
    runAll(1);
    EXPECT_EQ(chapters(1), (QStringList{"10/1: 0 400000 100.0"}));
}

TEST_F(AdjustmentTest, TheBasisChoosesWhoseQuantitiesMakeTheCurrentAmounts)
{
    setBasis("N");
    runAll(2);
    // With basis N the current amount is 2,000 × 1,000.
    EXPECT_EQ(chapters(2).value(0), "10/1: 400000 2000000 100.0");
    EXPECT_EQ(rows("SELECT MablaghTadil FROM Surats WHERE ID = 2"), QStringList{"320500"}); // 0.2 × 1,600,000 + 500

    setBasis("X"); // no party: the amounts are 0
    // transferCurrent alone rewrites every current amount of the statement.
    adjustment.transferCurrent();
    EXPECT_EQ(rows("SELECT DISTINCT MablaghFeli FROM Fasl WHERE SuratDetId = 2"), QStringList{"0"});
}

TEST_F(AdjustmentTest, AMissingBaseYearStopsTheComputationWithTheLookupsMessage)
{
    adjustment.takeStatements();
    adjustment.choose(2);
    adjustment.transferCurrent();
    // The base year is spoiled after the transfer, so compute meets the missing lookup and stops.
    setParam("SalMabna", "");
    adjustment.compute();
    EXPECT_EQ(prompter.messages, QStringList{"پارامتر  SalMabna يافت نشد "});
    setParam("SalMabna", "1394.5");
    prompter.messages.clear();
    adjustment.compute();
    EXPECT_EQ(prompter.messages, QStringList{"مقدار پارامتر  SalMabna عدد صحيح نيست"});
    // Neither failed compute wrote a total for the statement.
    EXPECT_EQ(rows("SELECT ifnull(MablaghTadil, '-') FROM Surats WHERE ID = 2"), QStringList{"-"});
}

TEST_F(AdjustmentTest, DisciplinesAreAddedOnceRemovedWithTheirChaptersAndCleared)
{
    adjustment.takeStatements();
    adjustment.choose(2);
    adjustment.transferCurrent();
    adjustment.addDiscipline(30);
    // Adding 30 a second time, or adding the 10 already present, adds no row; the rows keep their
    // insertion order.
    adjustment.addDiscipline(30);
    adjustment.addDiscipline(10);
    EXPECT_EQ(rows("SELECT No FROM Reshte WHERE SuratDetId = 2 ORDER BY ID"), (QStringList{"10", "20", "30"}));
    // Removing a discipline deletes its chapter rows with it.
    adjustment.removeDiscipline(10);
    EXPECT_EQ(rows("SELECT No FROM Reshte WHERE SuratDetId = 2 ORDER BY ID"), (QStringList{"20", "30"}));
    EXPECT_EQ(rows("SELECT count(*) FROM Fasl WHERE ReshteNo = 10 AND SuratDetId = 2"), QStringList{"0"});
    adjustment.clearDisciplines();
    EXPECT_EQ(rows("SELECT count(*) FROM Reshte WHERE SuratDetId = 2"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT count(*) FROM Fasl WHERE SuratDetId = 2"), QStringList{"0"});
    // The statement before keeps its own.
    EXPECT_EQ(rows("SELECT count(*) FROM Fasl WHERE SuratDetId = 1"), QStringList{"1"});
}


// --- the reports ------------------------------------------------------------------------

const SheetItem *item(const ReportSheet &sheet, const QString &name, int page = 0)
{
    // value() gives an empty page for an index out of range, so a missing page yields nullptr
    // rather than an error.
    for (const SheetItem &i : sheet.pages.value(page).items)
        if (i.name == name)
            return &i;
    return nullptr;
}

QString textOf(const ReportSheet &sheet, const QString &name, int page = 0)
{
    const SheetItem *i = item(sheet, name, page);
    return i ? i->text : QStringLiteral("<none>");
}

TEST_F(AdjustmentTest, TheAdjustmentTableShowsEveryChapterAndPeriodWithItsFormulas)
{
    runAll(2);
    const ReportContent c = AdjustmentTable::build(tdm, 2);
    EXPECT_TRUE(c.isLandscape());
    EXPECT_EQ(c.templateName, "frxTadil");
    EXPECT_EQ(c.statementLine, "جدول شماره 2");
    EXPECT_EQ(c.signatures, (QStringList{"پيمانکار", "ناظر", "کارفرما"}));
    ASSERT_EQ(c.columns.size(), 13);
    EXPECT_EQ(c.columns[0].band, "دوره کارکرد");
    EXPECT_EQ(c.columns[12].head, "مبلغ تعديل");
    QStringList shape;
    for (const ReportLine &l : c.lines)
        shape << (l.kind == ReportLine::Kind::GroupHeader ? l.text : l.cells.value(2));
    // Statement 2 alone; discipline 20 has no index for its period, so no row.
    EXPECT_EQ(shape, (QStringList{"ابنيه", "1", "2", "3"}));
    // 1,000,000 − 400,000 = 600,000; × 93/93 = 600,000; 120 / 100 = 1.2; 1.2 − 1 = 0.2; 0.2 ×
    // 600,000 = 120,000.
    EXPECT_EQ(c.lines[1].cells, (QStringList{"1395", "2.00", "1", "1000000.00", "400000.00", "600000", "93/93", "600000",
                                             "100", "120", "1.2", "0.2", "120000"}));
    // Without a base index the ratios stay blank rather than infinite.
    EXPECT_EQ(c.lines[3].cells.mid(8), (QStringList{"", "130", "", "", ""}));
}

TEST_F(AdjustmentTest, TheSummarySheetFillsItsFourSections)
{
    // A base quarter of 1390/3, which has no index in the fixture.
    setParam("SalMabna", "1390");
    setParam("DoreyeMabna", "3");
    setParam("Karfarma", "اداره کل");
    runAll(2);
    // Set after runAll, so the sheet reads totals and dates from Surats while its periods stay
    // those formed for 1395/2.
    tdm.ADOConnectionTadilProj->exec("UPDATE Surats SET MablaghTadil = 1000 WHERE ID = 1");
    tdm.ADOConnectionTadilProj->exec("UPDATE Surats SET StartDate = 13960101, EndDate = 13960331 WHERE ID = 2");
    prompter.messages.clear();
    const std::optional<ReportSheet> sheet = AdjustmentSummary::build(tdm, 2);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(prompter.messages.isEmpty());
    ASSERT_EQ(sheet->pages.size(), 1);
    EXPECT_GT(sheet->pageWidthMm, sheet->pageHeightMm);
    const ReportSheet &s = *sheet;
    EXPECT_EQ(textOf(s, "Title"), "خلاصه اطلاعات تعديل صورت وضعيت شماره موقت");
    EXPECT_EQ(textOf(s, "MP_Karfarma"), "کارفرما : اداره کل");
    EXPECT_EQ(textOf(s, "TadilP1_17"), "دوره مبنا : سه ماهه سوم سال 1390");
    EXPECT_EQ(textOf(s, "TadilP1_21"), "2-1- تاريخ صورت وضعيت فعلي : 13960331");
    EXPECT_EQ(textOf(s, "TadilP1_22"), "2-2- تاريخ صورت وضعيت قبلي : 13960101");
    // The sheet shows 92 for 1396/01/01 to 1396/03/31, one less than the 93 that form counts for
    // the same span.
    EXPECT_EQ(textOf(s, "TadilP1_23"), "2-3- مدت کارکرد روز 92");
    EXPECT_EQ(textOf(s, "TadilP1_241"), "2-4-1-  مدت كاركرد در دوره سه ماهه 2 سال 1395 روز :93");
    EXPECT_EQ(textOf(s, "TadilP1_251"), "2-5-1-   نسبت مدت كاركرد دوره سه ماهه 2 سال 1395 به مدت كاركرد :93/93");
    EXPECT_EQ(item(s, "TadilP1_242"), nullptr); // one period
    // The base of 1390/3 is not in the fixture's indices: nothing was adjusted.
    EXPECT_EQ(textOf(s, "TadilP1_R1"), "ابنيه");
    EXPECT_EQ(textOf(s, "TadilP1_RP1"), "0");
    EXPECT_EQ(textOf(s, "TadilP1_R3"), "");
    // The total up to this statement is the earlier 1,000 plus this statement's 0, printed with
    // thousands separators.
    EXPECT_EQ(textOf(s, "TadilP1_Before"), "1,000");
    EXPECT_EQ(textOf(s, "TadilP1_This"), "0");
    EXPECT_EQ(textOf(s, "TadilP1_UpToThis"), "1,000");
}

TEST_F(AdjustmentTest, TheSummarySheetsTotalsAreTheComputations)
{
    runAll(2);
    const std::optional<ReportSheet> sheet = AdjustmentSummary::build(tdm, 2);
    ASSERT_TRUE(sheet);
    // The base year appears as typed in the parameter, 94.
    EXPECT_EQ(textOf(*sheet, "TadilP1_17"), "دوره مبنا : سه ماهه چهارم سال 94");
    EXPECT_EQ(textOf(*sheet, "TadilP1_RP1"), "120,500");
    EXPECT_EQ(textOf(*sheet, "TadilP1_R2"), "تاسيسات مکانيکي");
    EXPECT_EQ(textOf(*sheet, "TadilP1_RP2"), "0");
    EXPECT_EQ(textOf(*sheet, "TadilP1_RPJ"), "120,500");
    // Statement 1 has no total of its own, so the total up to this one equals this statement's
    // 120,500.
    EXPECT_EQ(textOf(*sheet, "TadilP1_Before"), "0");
    EXPECT_EQ(textOf(*sheet, "TadilP1_UpToThis"), "120,500");
}

TEST_F(AdjustmentTest, MorePeriodsOrDisciplinesThanASheetHoldsGoOnToAnother)
{
    runAll(2);
    // Seven more periods make eight in all, and seven more disciplines make nine with 10 and 20.
    for (int i = 0; i < 7; ++i)
        tdm.ADOConnectionTadilProj->exec("INSERT INTO DoreHa (SuratsId, Sal, Dore, RozDore, RozKol) VALUES (2, 1396, 1, 1, 1)");
    for (int code : {30, 40, 50, 91, 92, 93, 94})
        tdm.ADOConnectionTadilProj->exec("INSERT INTO Reshte (No, SuratDetId, MablaghTadil) VALUES (?, 2, 1)", {code});
    // Names for the new codes 91 to 94 in the index database, so they print on the sheet.
    ASSERT_TRUE(makeDatabase(program.path("DB/tadil.mdb"), {"INSERT INTO Fahares (Name, Code) VALUES"
                                                            " ('a', 91), ('b', 92), ('c', 93), ('d', 94)"}));
    const std::optional<ReportSheet> sheet = AdjustmentSummary::build(tdm, 2);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->pages.size(), 2); // 8 periods and 9 disciplines
    // The sixth period's item is on the first page but the seventh's is not; the eighth period's
    // item is on the second.
    EXPECT_NE(item(*sheet, "TadilP1_246", 0), nullptr);
    EXPECT_EQ(item(*sheet, "TadilP1_247", 0), nullptr);
    EXPECT_NE(item(*sheet, "TadilP1_248", 1), nullptr);
    EXPECT_EQ(textOf(*sheet, "TadilP1_R9", 1), "d");
    EXPECT_EQ(item(*sheet, "TadilP1_RPJ", 0), nullptr);
    // The grand total appears only on the last page: 120,500 + 7 × 1 = 120,507.
    EXPECT_EQ(textOf(*sheet, "TadilP1_RPJ", 1), "120,507");
}

TEST_F(AdjustmentTest, TheSummaryWithoutABaseQuarterIsNotPrinted)
{
    runAll(2);
    const struct
    {
        QString name, value, message;
    } cases[] = {
        {"DoreyeMabna", "", "پارامتر  DoreyeMabna يافت نشد "},
        {"DoreyeMabna", "سوم", "مقدار پارامتر  DoreyeMabna عدد صحيح نيست"},
        {"SalMabna", "", "پارامتر  SalMabna يافت نشد "},
        {"SalMabna", "x", "مقدار پارامتر  SalMabna عدد صحيح نيست"},
    };
    for (const auto &c : cases) {
        // Both parameters are reset to good values before one is spoiled, so each case tests a
        // single fault.
        setParam("SalMabna", "94");
        setParam("DoreyeMabna", "4");
        setParam(c.name, c.value);
        prompter.messages.clear();
        // build returns nothing, and the one message names the faulty parameter.
        EXPECT_FALSE(AdjustmentSummary::build(tdm, 2)) << c.name.toStdString();
        EXPECT_EQ(prompter.messages, QStringList{c.message});
    }
}

// The grouped amounts equal the described passes: the priced view of the measurement
// filtered per discipline, chapter and statement and its row amounts summed.
TEST(ChapterAmountsOfTheDemo, EqualThePerChapterFilterPassesOverThePricedRows)
{
    // A plain project without the adjustment side; the priced measurement view gives the per-row
    // amounts.
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb")));
    QueryDataset &priced = *mdm.AQRizMetre;
    priced.tryOpen();
    ASSERT_TRUE(priced.isActive());
    // Every basis against each of the demo's first three statements.
    for (const QString basis : {"P", "N", "K"}) {
        for (qint64 statement = 1; statement <= 3; ++statement) {
            QMap<QPair<qint64, int>, qint64> expected;
            for (int row = 0; row < priced.recordCount(); ++row) {
                if (Dataset::toInt(priced.valueAt(row, "SoratvaziyatID")) != statement)
                    continue;
                const qint64 item = Dataset::toInt(priced.valueAt(row, "Item"));
                // Keyed by discipline code and the chapter taken from the item, summing the row
                // amount of the chosen basis.
                expected[{Dataset::toInt(priced.valueAt(row, "Code")), TMDM::ItemToFasl(item)}] +=
                    Dataset::toInt(priced.valueAt(row, "Mablagh" + basis));
            }
            QMap<QPair<qint64, int>, qint64> got;
            for (const auto &a : ChapterAmounts::read(*mdm.ADOConnectionProject, mdm.queryYear(), statement, basis))
                got[{a.disciplineCode, a.chapterNo}] = a.sum;
            // Guards against both maps being empty, which would otherwise compare equal.
            EXPECT_FALSE(got.isEmpty());
            EXPECT_EQ(got, expected) << basis.toStdString() << " " << statement;
        }
    }
}

} // namespace
