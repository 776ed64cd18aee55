/*
 * Tests how chapter and discipline figures are formed from item amounts. First the in-memory rules
 * are checked on hand-built items: ratios, shares, the handling of chapters and disciplines
 * without analysed items, rounding, accumulation and refusals on division by zero. Then the stored
 * formation is checked against the demo project: rebuilding must reproduce the shipped figures, a
 * refused run must change nothing, and the single passes are run one by one. The helpers build
 * items and disciplines, look up a chapter by discipline code and number, and compare row lists,
 * reporting differing rows.
 */
#include "analysis/ChapterAnalysis.h"
#include "analysis/ChapterFormation.h"
#include "analysis/SixtyFivePercent.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// The chapter name is derived from its number, so items with the same discipline and number fall
// into one chapter.
AnalysedItemAmounts item(qint64 discipline, int chapter, qint64 estimate, qint64 contractor, bool in65, bool star = false)
{
    AnalysedItemAmounts a;
    a.disciplineCode = discipline;
    a.chapterNo = chapter;
    a.chapterName = QStringLiteral("فصل %1").arg(chapter);
    a.estimate = estimate;
    a.contractor = contractor;
    a.in65 = in65;
    a.star = star;
    return a;
}

// Disciplines get IDs 1, 2, … in the given order, and each starts with zaribPeyman 1, so any other
// value a test sees was computed by the formation.
ChapterAnalysis project(std::initializer_list<qint64> codes)
{
    ChapterAnalysis a;
    qint64 id = 0;
    for (const qint64 code : codes) {
        AnalDiscipline d;
        d.id = ++id;
        d.code = code;
        d.name = QStringLiteral("رشته %1").arg(code);
        d.zaribPeyman = 1;
        a.disciplines << d;
    }
    return a;
}

// When the chapter is missing, the failure is recorded and a static empty chapter is returned, so
// the caller can go on to report its other expectations.
const AnalChapter &chapter(const ChapterAnalysis &a, qint64 code, int no)
{
    for (const AnalChapter &c : a.chapters)
        if (c.faharesId == code && c.chapterNo == no)
            return c;
    static const AnalChapter none;
    ADD_FAILURE() << "no chapter " << code << "/" << no;
    return none;
}

// Lists of rows compared row by row, so a failure shows the rows that differ.
void expectSameRows(const QStringList &actual, const QStringList &expected)
{
    // The size difference is reported once. After that, at most five differing rows are printed,
    // so a large mismatch stays readable.
    EXPECT_EQ(actual.size(), expected.size());
    int shown = 0;
    for (int i = 0; i < qMin(actual.size(), expected.size()) && shown < 5; ++i)
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "row " << i << ": " << actual[i].toStdString() << "\n expected " << expected[i].toStdString();
            ++shown;
        }
}

Money rials(qint64 r)
{
    return Money::fromRials(r);
}

TEST(ChapterAnalysis, OneChapterWithOneAnalysedItem)
{
    ChapterAnalysis a = project({10});
    qint64 total = 0;
    // formAll returns a refusal message or nothing, so ASSERT_FALSE means the run was accepted.
    // Chapter 1 totals 600 + 400 = 1,000, its ratio is 660 ÷ 600 = 1.1, and the contractor amount
    // is 1,000 × 1.1 = 1,100.
    ASSERT_FALSE(a.formAll({item(10, 1, 600, 660, true), item(10, 1, 400, 0, false)}, {}, total));
    const AnalChapter &c = chapter(a, 10, 1);
    EXPECT_EQ(c.paye, rials(1000));
    EXPECT_EQ(c.gPaye, rials(0));
    EXPECT_EQ(c.baravord65, rials(600));
    EXPECT_EQ(c.pishnahad65, rials(660));
    EXPECT_DOUBLE_EQ(c.percent, 1.1);
    EXPECT_DOUBLE_EQ(c.baravordPercent, 100);
    EXPECT_EQ(c.mablaghPK, rials(1100));
    EXPECT_EQ(c.rows, 2);
    EXPECT_EQ(c.analRows, 1);
    const AnalDiscipline &d = a.disciplines[0];
    EXPECT_DOUBLE_EQ(d.zaribPeyman, 1.1);
    EXPECT_EQ(d.mablaghBaravord, rials(1000));
    EXPECT_EQ(d.mablaghPK, rials(1100));
    EXPECT_DOUBLE_EQ(d.percent, 100);
    // Here there is one discipline and its adjustment factor stays 1.
    EXPECT_DOUBLE_EQ(d.zaribTadilAnalyse, 1);
    EXPECT_EQ(total, 1000);
}

TEST(ChapterAnalysis, AChapterWithoutAnalysedItemsTakesTheWeightedRatio)
{
    ChapterAnalysis a = project({10});
    qint64 total = 0;
    // Discipline ratio 3,600 ÷ 3,000 = 1.2. The shares of the 4,000 estimate are 75 and 25
    // percent. Chapter 2 has no analysed item, so it takes 1.2: 1,000 × 1.2 = 1,200.
    ASSERT_FALSE(a.formAll({item(10, 1, 3000, 3600, true), item(10, 2, 1000, 0, false, true)}, {}, total));
    EXPECT_DOUBLE_EQ(chapter(a, 10, 1).baravordPercent, 75);
    EXPECT_DOUBLE_EQ(chapter(a, 10, 2).baravordPercent, 25);
    EXPECT_DOUBLE_EQ(a.disciplines[0].zaribPeyman, 1.2);
    EXPECT_DOUBLE_EQ(chapter(a, 10, 2).percent, 1.2);
    EXPECT_EQ(chapter(a, 10, 2).mablaghPK, rials(1200));
    EXPECT_EQ(chapter(a, 10, 2).gPaye, rials(1000)); // a non-base item
    EXPECT_EQ(a.disciplines[0].mablaghPK, rials(3600 + 1200));
}

TEST(ChapterAnalysis, RatiosAreRoundedToFourDecimals)
{
    const struct
    {
        qint64 estimate, offered;
        double ratio;
    } cases[] = {{3, 2, 0.6667}, {3, 1, 0.3333}, {7, 8, 1.1429}, {20000, 21001, 1.05}, {20000, 21003, 1.0502}};
    for (const auto &c : cases) {
        ChapterAnalysis a = project({10});
        qint64 total = 0;
        ASSERT_FALSE(a.formAll({item(10, 1, c.estimate, c.offered, true)}, {}, total));
        EXPECT_DOUBLE_EQ(chapter(a, 10, 1).percent, c.ratio) << c.estimate << "/" << c.offered;
        EXPECT_DOUBLE_EQ(a.disciplines[0].zaribPeyman, c.ratio);
    }
}

TEST(ChapterAnalysis, FormingTwiceWithoutClearingAddsToTheChapters)
{
    ChapterAnalysis a = project({10});
    const QList<AnalysedItemAmounts> items{item(10, 1, 600, 660, true), item(10, 1, 400, 0, false),
                                           item(10, 2, 500, 0, false, true)};
    qint64 total = 0;
    // form, unlike formAll, adds to the chapters already held. The second call doubles every
    // chapter count and sum but creates no new chapter.
    ASSERT_FALSE(a.form(items, {}, total));
    const AnalChapter once = chapter(a, 10, 1);
    ASSERT_FALSE(a.form(items, {}, total));
    EXPECT_EQ(a.chapters.size(), 2);
    const AnalChapter &twice = chapter(a, 10, 1);
    EXPECT_EQ(twice.rows, 2 * once.rows);
    EXPECT_EQ(twice.analRows, 2 * once.analRows);
    EXPECT_EQ(twice.paye, rials(2000));
    EXPECT_EQ(chapter(a, 10, 2).gPaye, rials(1000));
    EXPECT_EQ(twice.baravord65, rials(1200));
    EXPECT_EQ(twice.pishnahad65, rials(1320));
    EXPECT_DOUBLE_EQ(twice.baravordPercent, 2 * once.baravordPercent);
    // The discipline estimate covers only the items passed to the latest call: 600 + 400 + 500.
    EXPECT_EQ(a.disciplines[0].mablaghBaravord, rials(1500)); // this run's items only

    a.clearChapters();
    EXPECT_TRUE(a.chapters.isEmpty());
}

TEST(ChapterAnalysis, ADisciplineWithoutAnalysedItemsTakesTheRatioOfTheOthers)
{
    ChapterAnalysis a = project({10, 20});
    qint64 total = 0;
    // Discipline 20 has no analysed item and takes discipline 10's ratio of 1.1: 500 × 1.1 = 550
    // and 300 × 1.1 = 330. The total is the estimate 1,000 + 500 + 300.
    ASSERT_FALSE(a.formAll({item(10, 1, 1000, 1100, true), item(20, 3, 500, 0, false), item(20, 4, 300, 0, false)}, {},
                           total));
    const AnalDiscipline &other = a.disciplines[1];
    EXPECT_DOUBLE_EQ(a.disciplines[0].zaribPeyman, 1.1);
    EXPECT_EQ(a.disciplines[0].mablaghPK, rials(1100));
    EXPECT_DOUBLE_EQ(other.zaribPeyman, 1.1);
    EXPECT_DOUBLE_EQ(chapter(a, 20, 3).percent, 1.1);
    EXPECT_DOUBLE_EQ(chapter(a, 20, 4).percent, 1.1);
    EXPECT_EQ(chapter(a, 20, 3).mablaghPK, rials(550));
    EXPECT_EQ(other.mablaghPK, rials(550 + 330)); // the chapters' sum after the second pass
    EXPECT_DOUBLE_EQ(a.disciplines[0].percent + other.percent, 100);
    EXPECT_EQ(total, 1800);
}

TEST(ChapterAnalysis, ADivisionByZeroIsRefusedNamingTheDiscipline)
{
    // Each case names the division that would fail: a discipline with a zero estimate, a project
    // with a zero estimate, and no discipline with a contractor ratio. The messages are matched
    // word for word, including the discipline name that project() builds.
    const struct
    {
        const char *what;
        QList<AnalysedItemAmounts> items;
        QString message;
    } cases[] = {
        {"a discipline whose chapters have no estimate", {item(10, 1, 1000, 1100, true), item(20, 1, 0, 0, true)},
         "مبلغ برآورد رشته رشته 20 صفر است و درصد برآورد فصلهاي آن محاسبه نمي شود. هيچ تغييري ذخيره نشد."},
        {"no estimate in the project", {},
         "مبلغ برآورد کل پروژه صفر است و درصد برآورد رشته رشته 10 از کل محاسبه نمي شود. هيچ تغييري ذخيره نشد."},
        {"no discipline with a ratio", {item(10, 1, 1000, 0, false), item(20, 1, 500, 0, false)},
         "هيچ رشته اي درصد پيمانکار ندارد و درصد پيمانکار رشته رشته 10 محاسبه نمي شود. هيچ تغييري ذخيره نشد."},
    };
    for (const auto &c : cases) {
        ChapterAnalysis a = project({10, 20});
        qint64 total = -1;
        const std::optional<QString> refused = a.formAll(c.items, {}, total);
        ASSERT_TRUE(refused.has_value()) << c.what;
        EXPECT_EQ(*refused, c.message) << c.what;
    }
}

// The demo project, whose analysis is complete.
class ChapterFormationTest : public ::testing::Test
{
protected:
    // A fresh copy of the demo file for each test, without emptying anything.
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    void SetUp() override
    {
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
    }
    // Every figure of the chapters and disciplines, as stored.
    QStringList figures()
    {
        QStringList out;
        for (const char *sql : {"SELECT ID, FaharesId, ChapterNo, ChapterName, \"Rows\", AnalRows, Percent, BaravordPercent,"
                                " Paye, GPaye, Baravord65, Pishnahad65, MablaghPK FROM AnalChapters ORDER BY ID",
                                "SELECT ID, Code, ZaribPeyman, Percent, ZaribTadilAnalyse, MablaghBaravord, MablaghPK"
                                " FROM ProjFahares ORDER BY ID"}) {
            QSqlQuery q = mdm.ADOConnectionProject->select(QString::fromLatin1(sql));
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << (q.value(i).typeId() == QMetaType::Double ? QString::number(q.value(i).toDouble(), 'g', 10)
                                                                     : q.value(i).toString());
                out << row.join('|');
            }
        }
        return out;
    }
    // Drops the first field, the ID, so rows compare equal whatever IDs a new formation assigns.
    QStringList figuresWithoutIds()
    {
        QStringList out;
        for (const QString &row : figures())
            out << row.section('|', 1);
        return out;
    }
    void exec(const QString &sql) { mdm.ADOConnectionProject->exec(sql); }
};

TEST_F(ChapterFormationTest, TheDemoAnalysisIsWhatTheProgramComputes)
{
    const QStringList shipped = figuresWithoutIds();
    ASSERT_GT(shipped.size(), 20);
    // The stored item amounts, captured before recomputing. The 65-percent computation must
    // rewrite exactly these values.
    const QStringList amounts = [&] {
        QStringList out;
        QSqlQuery q = mdm.ADOConnectionProject->select("SELECT MasterItem, Mablagh, IsIn65, phiP FROM ProjAnayse ORDER BY ID");
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}.join('|');
        return out;
    }();
    SixtyFivePercent(mdm).compute();
    QSqlQuery q = mdm.ADOConnectionProject->select("SELECT MasterItem, Mablagh, IsIn65, phiP FROM ProjAnayse ORDER BY ID");
    QStringList recomputed;
    while (q.next())
        recomputed << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}.join('|');
    expectSameRows(recomputed, amounts);

    // Reforming everything from those amounts must reproduce the chapter and discipline figures
    // shipped in the demo file.
    ASSERT_TRUE(ChapterFormation(mdm).formAll());
    expectSameRows(figuresWithoutIds(), shipped);
    EXPECT_GT(mdm.JameMablaghBaravord, 0);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(ChapterFormationTest, ARefusedStepLeavesTheFileAsItWas)
{
    const struct
    {
        const char *what;
        const char *change;
        const char *expected;
    } cases[] = {
        {"a discipline with estimate 0", "UPDATE ProjAnayse SET Qty = 0 WHERE MasterItem / 1000000 = 20",
         "مبلغ برآورد رشته تاسيسات مکانيکي صفر است"},
        {"no analysed items", "DELETE FROM ProjAnayse", "مبلغ برآورد کل پروژه صفر است"},
        {"no discipline with a ratio", "UPDATE ProjAnayse SET IsIn65 = 0", "هيچ رشته اي درصد پيمانکار ندارد"},
    };
    for (const auto &c : cases) {
        // Each case runs inside a savepoint that is rolled back afterwards, so every case starts
        // from the unchanged demo file.
        exec("SAVEPOINT test_case");
        exec(QString::fromLatin1(c.change));
        const QStringList before = figures();
        prompter.messages.clear();
        EXPECT_FALSE(ChapterFormation(mdm).formAll()) << c.what;
        // The figures are read after the case's change but before formAll, so an equal result
        // shows the refused run wrote nothing.
        expectSameRows(figures(), before);
        ASSERT_EQ(prompter.messages.size(), 1) << c.what;
        EXPECT_TRUE(prompter.messages[0].startsWith(QString::fromUtf8(c.expected))) << prompter.messages[0].toStdString();
        exec("ROLLBACK TO test_case");
        exec("RELEASE test_case");
    }
}

TEST_F(ChapterFormationTest, TheOperationsOneByOneAndTheMissingSiteEquipmentParameter)
{
    ASSERT_TRUE(ChapterFormation(mdm).clearChapters());
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM AnalChapters").toInt(), 0);

    exec("DELETE FROM Params WHERE Name = 'TajhizMaghtuForBaravord'");
    mdm.ATProjParams->refresh();
    // With the parameter missing, forming still succeeds. It shows one prompt and leaves the
    // parameters dataset in Insert with the missing name filled in, which the cancel below
    // discards.
    ASSERT_TRUE(ChapterFormation(mdm).form());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith("پارامتر  ")) << prompter.messages[0].toStdString();
    EXPECT_EQ(mdm.ATProjParams->state(), Dataset::State::Insert);
    EXPECT_EQ(mdm.ATProjParams->asString("Name"), "TajhizMaghtuForBaravord");
    mdm.ATProjParams->cancel();

    const int chapters = mdm.ADOConnectionProject->scalar("SELECT count(*) FROM AnalChapters").toInt();
    EXPECT_GT(chapters, 0);
    // Until the chapter pass, chapters without analysed items have no ratio and no amount.
    EXPECT_GT(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM AnalChapters WHERE Percent = 0").toInt(), 0);
    // The chapter pass gives every chapter without analysed items a ratio. The discipline pass
    // then leaves the number of chapters unchanged.
    ASSERT_TRUE(ChapterFormation(mdm).spreadToChapters());
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM AnalChapters WHERE Percent = 0").toInt(), 0);
    ASSERT_TRUE(ChapterFormation(mdm).spreadToDisciplines());
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM AnalChapters").toInt(), chapters);

    // The chapter amounts add up to their discipline's.
    QSqlQuery q = mdm.ADOConnectionProject->select(
        "SELECT f.MablaghPK, (SELECT sum(MablaghPK) FROM AnalChapters c WHERE c.FaharesId = f.Code) FROM ProjFahares f");
    while (q.next())
        EXPECT_EQ(q.value(0).toLongLong(), q.value(1).toLongLong());
}

} // namespace
