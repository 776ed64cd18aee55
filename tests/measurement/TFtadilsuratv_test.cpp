/*
 * Drives the statements window (TFtadilsuratv) over a fresh copy of a project file and checks what
 * reaches the datasets, the prompter and the file itself. open copies the project, inserts two
 * places and the given Soratvaziyat rows, opens the copy through ProjectSession so TMDM's datasets
 * are live, and only then builds the window. Every test must call open or openTwo first, because
 * window stays null until then. Widgets are found by object name or button caption, typing goes
 * key by key so the window's own input handling runs, and saved results are read back from disk
 * with queryFile.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "measurement/ui/TFtadilsuratv.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Text the window shows when a starred field is left empty; tests compare the prompter's recorded
// messages against it.
const QString Required = "فيلدهاي ستاره دار را پر کنيد";

// The statements window over a year-95 project with two places and the statements given.
class TFtadilsuratvTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    // Records messages, questions and dialog answers instead of showing dialogs, so tests can
    // assert on exactly what the user would have seen.
    RecordingPrompter prompter;
    TMDM mdm;
    // Declared after mdm because it is built from it; members are initialised in declaration
    // order.
    ProjectSession session{mdm};
    // Path of the current copy, so queryFile reads what the window actually wrote.
    QString fn;
    std::unique_ptr<TFtadilsuratv> window;

    // The name parameter lets one test open several files in turn, one per case, without the
    // copies overwriting each other.
    void open(const QStringList &statements, const QString &name = "p.mdb")
    {
        fn = program.copyOf("Proj.mdb", name);
        QStringList sql{"INSERT INTO Places (PlaceName) VALUES ('بلوک الف'), ('بلوک ب')"};
        for (const QString &values : statements)
            sql << "INSERT INTO Soratvaziyat (SoratvaziyatNo, StartDate, EndDate, type) VALUES " + values;
        ASSERT_TRUE(makeDatabase(fn, sql));
        // On failure the recorded messages are printed to show why the session refused the file.
        ASSERT_TRUE(session.OpenFile(fn)) << prompter.messages.join('\n').toStdString();
        window = std::make_unique<TFtadilsuratv>(mdm);
    }
    // The second row's five-digit dates (20115, 20331) are shown with the leading zero restored,
    // as "02/01/15" in the grid and "020115" in the edit.
    void openTwo() { open({"(1, 950101, 950331, 'موقت')", "(2, 20115, 20331, 'قطعي')"}); }

    // Matches by caption; finding none or more than one fails the test, and a missing button
    // returns nullptr, which click tolerates.
    QPushButton *button(const QString &caption)
    {
        QPushButton *found = nullptr;
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (b->text() == caption) {
                EXPECT_EQ(found, nullptr) << "two buttons " << caption.toStdString();
                found = b;
            }
        EXPECT_NE(found, nullptr) << caption.toStdString();
        return found;
    }
    void click(const QString &caption)
    {
        if (QPushButton *b = button(caption))
            QTest::mouseClick(b, Qt::LeftButton);
    }
    QLineEdit *edit(const char *name) { return window->findChild<QLineEdit *>(name); }
    QComboBox *kind() { return window->findChild<QComboBox *>("DBComboBox1"); }
    QWidget *panel() { return window->findChild<QFrame *>("Panel1"); }
    DBGrid *grid() { return window->findChild<DBGrid *>("DBGrid1"); }
    Dataset &statements() { return *mdm.ATSoratvaziyat; }

    // Types into an edit the way the user does, replacing what it shows.
    static void type(QLineEdit *e, const QString &text)
    {
        // Select-all followed by Backspace clears the old text through the editor itself, rather
        // than by calling setText.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        e->home(false);
        for (const QChar c : text) // any script, as a keyboard layout sends it
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void pickKind(int index)
    {
        // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction,
        // so the signal is raised by hand for the window's handler to run.
        kind()->setCurrentIndex(index);
        emit kind()->activated(index);
    }
};

TEST_F(TFtadilsuratvTest, GridShowsTheStatementsWithTheirTitles)
{
    openTwo();
    window->showFromMenu();
    const QStringList titles{"شماره صورت وضعيت", "تاريخ شروع", "پايان تاريخ", "نوع "};
    QStringList shown;
    const auto *header = grid()->horizontalHeader();
    // Walks visual positions and maps each to its logical column, so titles are compared in
    // on-screen order and hidden columns such as ID are skipped.
    for (int v = 0; v < header->count(); ++v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            shown << statements().headerData(header->logicalIndex(v), Qt::Horizontal).toString();
    EXPECT_EQ(shown, titles);
    EXPECT_EQ(window->windowTitle(), "صورت وضعيت");
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    const int start = statements().columnOfField("StartDate");
    EXPECT_EQ(statements().index(1, start).data().toString(), "02/01/15");

    // The panel follows the current statement; dates are edited as six digits.
    grid()->setCurrentIndex(statements().index(1, 0));
    EXPECT_EQ(edit("DBEdit1")->text(), statements().asString("ID"));
    EXPECT_EQ(edit("DBEdit2")->text(), "2");
    EXPECT_EQ(kind()->currentText(), "قطعي");
    EXPECT_EQ(edit("DBEdit3")->text(), "020115");
    EXPECT_EQ(edit("DBEdit4")->text(), "020331");
    EXPECT_TRUE(edit("DBEdit1")->isReadOnly());
}

TEST_F(TFtadilsuratvTest, NewStatementIsSavedOnlyWithEveryStarredField)
{
    openTwo();
    window->showFromMenu();
    // Cancelling while browsing hides the panel, and saving stays disabled until a statement is
    // being edited.
    click("انصراف"); // the panel put away comes back for a new statement
    ASSERT_FALSE(panel()->isVisibleTo(window.get()));
    EXPECT_FALSE(button("ذخيره")->isEnabled());

    click("جديد");
    EXPECT_TRUE(panel()->isVisibleTo(window.get()));
    EXPECT_EQ(statements().state(), Dataset::State::Insert);
    // The new record is appended after the two existing ones, so it sits at row 2.
    EXPECT_EQ(statements().currentIndex(), 2);
    EXPECT_TRUE(button("ذخيره")->isEnabled());
    type(edit("DBEdit2"), "3");
    pickKind(1);
    // The end date is deliberately left empty to trigger the starred-field check.
    type(edit("DBEdit3"), "950701");

    click("ذخيره");
    EXPECT_EQ(prompter.messages, QStringList{Required});
    EXPECT_TRUE(statements().isEditing()) << "the end date is missing";
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"2"});

    // The window stores these Persian digits as the Latin 950930, as the query below shows.
    type(edit("DBEdit4"), "۹۵۰۹۳۰"); // Persian digits from a Persian keyboard
    click("ذخيره");
    EXPECT_FALSE(statements().isEditing());
    EXPECT_FALSE(button("ذخيره")->isEnabled());
    // ID 3 because the two inserted statements took IDs 1 and 2; kind index 1 is stored as its
    // text.
    EXPECT_EQ(queryFile(fn, "SELECT SoratvaziyatNo || '|' || type || '|' || StartDate || '|' || EndDate FROM Soratvaziyat WHERE ID = 3"),
              QStringList{"3|ماقبل قطعي|950701|950930"});
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(TFtadilsuratvTest, CancelDropsTheNewStatementAndPutsThePanelAway)
{
    openTwo();
    click("جديد");
    type(edit("DBEdit2"), "7");
    click("انصراف");
    EXPECT_FALSE(panel()->isVisibleTo(window.get()));
    EXPECT_FALSE(statements().isEditing());
    EXPECT_EQ(statements().recordCount(), 2);
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"2"});
}

// Cases cover a single statement missing its dates and kind (NULL, or an empty kind), a complete
// one, and two statements where the second is incomplete, the last with the panel already visible.
// The panel only opens by itself, with the row put into edit, when one statement exists and it is
// incomplete; an already visible panel stays visible without editing.
TEST_F(TFtadilsuratvTest, MenuOpensThePanelOnlyOnASingleStatementToComplete)
{
    struct Case
    {
        QStringList statements;
        bool panelBefore;
        bool panelAfter;
    };
    const Case cases[] = {
        {{"(1, NULL, NULL, NULL)"}, false, true},
        {{"(1, NULL, NULL, '')"}, false, true},
        {{"(1, 950101, 950331, 'موقت')"}, false, false},
        {{"(1, 950101, 950331, 'موقت')", "(2, NULL, NULL, NULL)"}, false, false},
        {{"(1, 950101, 950331, 'موقت')", "(2, NULL, NULL, NULL)"}, true, true},
    };
    int file = 0;
    for (const Case &c : cases) {
        const std::string name = c.statements.join(' ').toStdString();
        // Drops the previous window before the next file is opened, so each case gets a window
        // built over freshly opened datasets.
        window.reset();
        open(c.statements, QString("p%1.mdb").arg(++file));
        // As a chosen statement leaves the view: narrowed to one row.
        statements().setFilter(QString("(ID = %1) ").arg(c.statements.size()));
        statements().setFiltered(true);
        panel()->setVisible(c.panelBefore);

        window->showFromMenu();
        EXPECT_TRUE(window->isVisible()) << name;
        EXPECT_EQ(statements().recordCount(), c.statements.size()) << name << ": every statement listed";
        EXPECT_EQ(panel()->isVisibleTo(window.get()), c.panelAfter) << name;
        const bool toComplete = c.statements.size() == 1 && c.panelAfter;
        EXPECT_EQ(statements().isEditing(), toComplete) << name;
        if (toComplete) {
            EXPECT_EQ(statements().currentIndex(), 0);
            EXPECT_TRUE(button("ذخيره")->isEnabled());
        }
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFtadilsuratvTest, ChoosingClosesTheWindowAndNamesTheStatement)
{
    openTwo();
    // Moving to the last place makes the RizMetre filter's PlaceId show the current place rather
    // than the first.
    mdm.ATPlaces->last();
    window->showFromMenu();
    QSignalSpy chosen(window.get(), &TFtadilsuratv::statementChosen);
    grid()->setCurrentIndex(statements().index(1, 0));
    const qint64 id = statements().asInt("ID");
    click("انتخاب");
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toLongLong(), id);
    EXPECT_EQ(statements().recordCount(), 1);
    // Choosing narrows the statements to the chosen one and filters the measurement rows to that
    // statement and place.
    EXPECT_EQ(mdm.ATRizMetre->filter(), QString("( SoratvaziyatID = %1 ) and ( PlaceId= %2 )").arg(id).arg(mdm.ATPlaces->asInt("ID")));

    // An incomplete new statement is not chosen: the window stays and says why.
    window->showFromMenu();
    click("جديد");
    type(edit("DBEdit2"), "3");
    // Choosing a new statement posts it first, so the missing dates are reported and no signal is
    // sent.
    click("انتخاب");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(prompter.messages, QStringList{Required});
}

TEST_F(TFtadilsuratvTest, DeleteRemovesTheCurrentStatementAlone)
{
    openTwo();
    // A measurement row still pointing at statement 1 stays on disk after the delete, as the check
    // below confirms.
    mdm.ADOConnectionProject->exec("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID) VALUES (10010101, 1, 1, 1)");
    window->showFromMenu();
    grid()->setCurrentIndex(statements().index(0, 0));
    click("حذف");
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(SoratvaziyatNo) FROM Soratvaziyat"), QStringList{"2"});
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM RizMetre WHERE SoratvaziyatID = 1"), QStringList{"1"});
    EXPECT_EQ(grid()->model()->rowCount(), 1);
}

TEST_F(TFtadilsuratvTest, CopyFillsTheNewStatementWithTheSourceRows)
{
    openTwo();
    // Takes a real priced item code so the copied measurement rows pass the price-list check.
    const QString item = queryFile(program.path("DB/95.mdb"), "SELECT min(MasterItem) FROM PriceList WHERE FaharesId = 10 AND phi > 0").value(0);
    mdm.ADOConnectionProject->exec(QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP) VALUES"
                                           " (%1, 1, 1, 1, 2), (%1, 2, 2, 1, 3), (%1, 3, 1, 2, 4)").arg(item));
    window->showFromMenu();
    click("جديد");
    type(edit("DBEdit2"), "3");
    pickKind(0);
    type(edit("DBEdit3"), "950701");

    // The source statement number, typed in Persian digits.
    type(edit("Edit1"), "۱");
    click("کپي از صورت وضعيت");
    EXPECT_EQ(prompter.messages, QStringList{Required}) << "nothing copied without the end date";
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"2"});

    type(edit("DBEdit4"), "950930");
    click("کپي از صورت وضعيت");
    EXPECT_EQ(prompter.messages.size(), 1) << prompter.messages.join('\n').toStdString();
    EXPECT_FALSE(button("ذخيره")->isEnabled());
    // Copying first saves the new statement (ID 3), then repeats statement 1's rows with their
    // place, row and noP values.
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(PlaceId || ':' || \"Row\" || ':' || noP) FROM RizMetre WHERE SoratvaziyatID = 3"),
              QStringList{"1:1:2.0,2:2:3.0"});
}

} // namespace
