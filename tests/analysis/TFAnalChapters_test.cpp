/*
 * Drives the chapters window over a copy of the demo project, opened from the analysis window. The
 * fixture opens the copy through the session and builds both windows as children of one hidden
 * widget. The test registers a handler that runs when the chapters window goes modal, then clicks
 * the analysis window's button that opens it. The handler checks the grid against the stored
 * `AnalChapters` rows, runs the clear, create and distribute operations, types a coefficient and
 * accepts. The test then checks what was stored after the window closed. The helpers find grid
 * columns by their visible header text, so the checks do not depend on column positions or hidden
 * columns.
 */
#include "analysis/ui/TFAnalChapters.h"
#include "analysis/ui/TFAnalysis.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/ModalDriver.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Searches every descendant of scope and returns the first push button whose text equals caption
// exactly. When no button matches, it records a non-fatal failure naming the caption and returns
// null.
QPushButton *buttonIn(QWidget *scope, const QString &caption)
{
    for (QPushButton *b : scope->findChildren<QPushButton *>())
        if (b->text() == caption)
            return b;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
}

// Collects the headers of the columns that are not hidden, in model order, so hidden key columns
// never appear in the expected list.
QStringList headers(const DBGrid *grid)
{
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Reads the display text of row under the first visible column with that header. An unknown header
// records a failure and yields an empty string, so the caller's comparison fails too.
QString cell(const DBGrid *grid, int row, const QString &header)
{
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && grid->model()->headerData(c, Qt::Horizontal).toString() == header)
            return grid->model()->index(row, c).data().toString();
    ADD_FAILURE() << header.toStdString();
    return {};
}

// The chapters window over the demo project as shipped, with its analysis complete.
class TFAnalChaptersTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    // Declared after `mdm`, so `mdm` is constructed first, as the session needs.
    ProjectSession session{mdm};
    QWidget main;
    TFAnalysis *analysis = nullptr;
    TFAnalChapters *chapters = nullptr;

    void SetUp() override
    {
        // The prompter's messages are attached to the assertion, so a failed open shows why; the
        // assertion also ends the test before any window is built.
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
        analysis = new TFAnalysis(mdm, &main);
        chapters = new TFAnalChapters(mdm, &main);
    }
    // Runs one scalar query on the project connection and reads the result as an int; a NULL
    // result reads as 0.
    int stored(const char *sql) { return mdm.ADOConnectionProject->scalar(QString::fromLatin1(sql)).toInt(); }
};

TEST_F(TFAnalChaptersTest, ShowsTheDisciplinesAndTheirChaptersAndRunsTheOperations)
{
    analysis->show();
    bool shown = false;
    // The handler only runs once the click near the end opens the chapters window modally; `shown`
    // proves afterwards that it ran at all.
    whenModal<TFAnalChapters>([&](TFAnalChapters *w) {
        shown = true;
        auto *grid = w->findChild<DBGrid *>("DBGrid2");
        EXPECT_EQ(headers(grid), (QStringList{"شماره", "نام فصل", "تعداد رديف", "تعداد رديف آناليزي", "درصد پيمانکار",
                                              "درصد برآورد از کل", "مبلغ پايه", "مبلغ غير پايه", "برآورد 65 درصد",
                                              "قيمت پيمانکار 65 درصد", "مبلغ پيمانکار"}));
        // The grid must hold exactly the stored chapter rows for `FaharesId` 10, no more and no
        // fewer.
        EXPECT_EQ(grid->model()->rowCount(), stored("SELECT count(*) FROM AnalChapters WHERE FaharesId = 10"));
        EXPECT_EQ(cell(grid, 0, "نام فصل"), "عمليات تخريب");
        // The base amount must be shown as grouped digits, with a comma in the text.
        EXPECT_TRUE(cell(grid, 0, "مبلغ پايه").contains(',')) << cell(grid, 0, "مبلغ پايه").toStdString();
        // The edit bound to `DBEdit2` must show the `ZaribPeyman` stored for code 10, compared as
        // numbers rather than text.
        EXPECT_EQ(w->findChild<QLineEdit *>("DBEdit2")->text().toDouble(),
                  mdm.ADOConnectionProject->scalar("SELECT ZaribPeyman FROM ProjFahares WHERE Code = 10").toDouble());
        w->resize(1200, 620);
        QDir().mkpath("/work/notes/shots/analysis");
        w->grab().save("/work/notes/shots/analysis/TFAnalChapters.png");

        // The steps run in this order: clearing must empty both the grid and the whole table,
        // creating must refill the grid, and after both weighted distributions no chapter may keep
        // a zero percent.
        buttonIn(w, "پاک فصول")->click();
        EXPECT_EQ(grid->model()->rowCount(), 0);
        EXPECT_EQ(stored("SELECT count(*) FROM AnalChapters"), 0);
        buttonIn(w, "ايجاد")->click();
        EXPECT_GT(grid->model()->rowCount(), 0);
        buttonIn(w, "اختصاص درصدها به صورت وزني به ساير فصول")->click();
        buttonIn(w, "اختصاص درصدها به صورت وزني به ساير رشته ها")->click();
        EXPECT_EQ(stored("SELECT count(*) FROM AnalChapters WHERE Percent = 0"), 0);

        // The user's adjustment coefficient is kept when the window closes.
        QLineEdit *tadil = w->findChild<QLineEdit *>("DBEdit5");
        // Selecting all first makes the typed text replace the current value instead of being
        // inserted into it.
        tadil->selectAll();
        QTest::keyClicks(tadil, "1.05");
        // `keyClicks` types no Return and moves no focus, so `editingFinished` is emitted by hand
        // to make the edit store its value.
        emit tadil->editingFinished();
        // Accepting ends the modal loop, so the click below returns and the stored value can be
        // checked.
        w->accept();
    });
    buttonIn(analysis, "مشاهده فصلها و رشته ها")->click();
    EXPECT_TRUE(shown);
    // The typed coefficient must still be stored after the window closed.
    EXPECT_DOUBLE_EQ(mdm.ADOConnectionProject->scalar("SELECT ZaribTadilAnalyse FROM ProjFahares WHERE Code = 10").toDouble(), 1.05);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();

    // The whole step from the analysis window puts it back to 1.
    buttonIn(analysis, "تشکیل فصلها و رشته ها")->click();
    // Rebuilding chapters and disciplines from the analysis window resets the coefficient to 1.
    EXPECT_DOUBLE_EQ(mdm.ADOConnectionProject->scalar("SELECT ZaribTadilAnalyse FROM ProjFahares WHERE Code = 10").toDouble(), 1);

    // A refusal is told once, in Persian, and stores nothing.
    mdm.ADOConnectionProject->exec("UPDATE ProjAnayse SET IsIn65 = 0");
    // Counted before the refused build so the check below can show that the table did not change.
    const int before = stored("SELECT count(*) FROM AnalChapters");
    buttonIn(analysis, "تشکیل فصلها و رشته ها")->click();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith("هيچ رشته اي درصد پيمانکار ندارد")) << prompter.messages[0].toStdString();
    EXPECT_EQ(stored("SELECT count(*) FROM AnalChapters"), before);
}

} // namespace
