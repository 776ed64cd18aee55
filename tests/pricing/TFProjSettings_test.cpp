/*
 * Drives the project settings window through its own widgets over a project file obtained from
 * program.copyOf, then checks what each page's buttons and grids leave in that file. The fixture
 * opens the file through the session and shows the window. The helpers find buttons by caption,
 * pick grid rows through the dataset, and type values through each grid's own delegate, so edits
 * take the path a user's would. RecordingPrompter collects every message and supplies the answers
 * to file prompts, so tests assert on prompter.messages instead of dialogs. Results are read back
 * with queryFile on fn, the file that was opened.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/ui/TFProjFaharesChaptersCoef.h"
#include "pricing/ui/TFProjSettings.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"
#include "util/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The refusal expected whenever the window is closed with no price list chosen; it is compared
// exactly, including the double space.
const QString NoDiscipline = "براي هر  پروژه بايد حداقل يک فهرست بها انتخاب شود.";

// Yields the SHA-1 of the file's bytes, or an empty array when the file cannot be opened, so two
// unreadable files compare equal.
QByteArray digest(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}

// The settings window over a new year-95 project.
class TFProjSettingsTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    // Built on mdm, so it must be declared after mdm: members are initialised in declaration
    // order.
    ProjectSession session{mdm};
    QString fn;
    // Destroyed first, before session and mdm, because members are destroyed in reverse order.
    std::unique_ptr<TFProjSettings> window;

    void SetUp() override
    {
        fn = program.copyOf("Proj.mdb", "p.mdb");
        // A failing ASSERT in SetUp ends the test; the joined messages show why the file did not
        // open.
        ASSERT_TRUE(session.OpenFile(fn)) << prompter.messages.join('\n').toStdString();
        window = std::make_unique<TFProjSettings>(mdm, session);
        window->show();
    }

    QTabWidget *pages() { return window->findChild<QTabWidget *>("PageControl1"); }
    // The one button with caption on page (or anywhere in widget when page is -1).
    QPushButton *button(const QString &caption, int page = -1, QWidget *widget = nullptr)
    {
        // Scope order is the explicit widget, then the page, then the whole window. Pages 0 and 1
        // both carry captions such as "ويرايش" and "ذخيره", so those must be looked up with a page
        // index.
        QWidget *scope = widget ? widget : page >= 0 ? pages()->widget(page) : window.get();
        QPushButton *found = nullptr;
        for (QPushButton *b : scope->findChildren<QPushButton *>())
            if (b->text() == caption) {
                // A second match fails the test, but the last match is still returned.
                EXPECT_EQ(found, nullptr) << "two buttons " << caption.toStdString();
                found = b;
            }
        // Yields nullptr when nothing matches, and click then does nothing.
        EXPECT_NE(found, nullptr) << caption.toStdString();
        return found;
    }
    void click(const QString &caption, int page = -1, QWidget *widget = nullptr)
    {
        if (QPushButton *b = button(caption, page, widget))
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // A grid of the settings pages, or of scope (the chapter window has grids of its own).
    DBGrid *grid(const char *name, QWidget *scope = nullptr)
    {
        // The default scope is the tab widget, so only the settings pages are searched. The
        // chapter window's grids are found only by passing that window as scope.
        return (scope ? scope : static_cast<QWidget *>(pages()))->findChild<DBGrid *>(name);
    }
    // Picks the row of grid whose field holds value, as a click on it does.
    static void pick(DBGrid *grid, const QString &field, const QVariant &value)
    {
        // find gives a negative row when no row holds the value. ASSERT in a void helper returns
        // from the helper only, so the calling test carries on.
        const int row = grid->dataset()->find({field}, {value});
        ASSERT_GE(row, 0) << field.toStdString();
        grid->setCurrentIndex(grid->dataset()->index(row, grid->dataset()->columnOfField(field)));
    }
    // Types text into a cell through the grid's own editor.
    static void typeInto(DBGrid *grid, const QString &field, const QString &text)
    {
        Dataset *ds = grid->dataset();
        // Works on the dataset's current row, so pick must have moved to the right row first.
        const QModelIndex index = ds->index(ds->currentIndex(), ds->columnOfField(field));
        QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(index);
        // The editor is made with a default style option on the viewport, as the view itself would
        // create it.
        QWidget *editor = delegate->createEditor(grid->viewport(), {}, index);
        ASSERT_NE(editor, nullptr) << field.toStdString();
        delegate->setEditorData(editor, index);
        static_cast<QLineEdit *>(editor)->setText(text);
        // Writes the text into the dataset through the delegate, the same step the view takes when
        // an edit is committed.
        delegate->setModelData(editor, ds, index);
        delete editor;
    }
    // Whether the grid offers an editor for field in the current row.
    static bool editable(DBGrid *grid, const QString &field)
    {
        Dataset *ds = grid->dataset();
        const QModelIndex index = ds->index(ds->currentIndex(), ds->columnOfField(field));
        // A field counts as editable only if the delegate offers an editor and the model also
        // flags the cell editable. The unique_ptr frees any editor made just for this check.
        std::unique_ptr<QWidget> editor(grid->itemDelegateForIndex(index)->createEditor(grid->viewport(), {}, index));
        return editor != nullptr && (ds->flags(index) & Qt::ItemIsEditable);
    }
    void addDiscipline(qint64 code)
    {
        // DBGrid2 on page 0 lists the price lists available to add; the code is picked there and
        // then added.
        pick(grid("DBGrid2"), "Code", code);
        click("اضافه کردن رشته", 0);
    }
};

// Every caption lookup here also proves that the caption appears exactly once in its scope,
// because button fails on zero or two matches.
TEST_F(TFProjSettingsTest, PagesAndCaptions)
{
    EXPECT_EQ(window->windowTitle(), "تنظيمات پروژه");
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    const QStringList expected{"فهارس و ضرايب", "مشخصات قرارداد", "تنظيمات گزارش ها", "آناليزي ها"};
    QStringList tabs;
    for (int i = 0; i < pages()->count(); ++i)
        tabs << pages()->tabText(i);
    EXPECT_EQ(tabs, expected);
    for (const char *caption : {"اضافه کردن رشته", "ويرايش", "ذخيره", "انصراف", "حذف", "انتخاب ضرايب پيش فرض آيتمهاي هر فصل"})
        button(caption, 0);
    for (const char *caption : {"ويرايش", "جديد", "ذخيره", "انصراف", "حذف"})
        button(caption, 1);
    button("لوگو", 2);
    button("پاک کل", 3);
    button("پاک جاري", 3);
    button("تاييد");
    // Searched with no page, so these two captions are unique in the whole window.
    EXPECT_EQ(button("اضافه کردن رشته")->objectName(), "BitBtn1");
    EXPECT_EQ(button("انتخاب ضرايب پيش فرض آيتمهاي هر فصل")->objectName(), "Button32");
}

TEST_F(TFProjSettingsTest, NoWayOfClosingLeavesAProjectWithoutADiscipline)
{
    // The three ways out: the OK button, close(), and Escape. Each must be refused with exactly
    // one message while the project has no price list.
    const std::function<void()> ways[] = {
        [&] { click("تاييد"); },
        [&] { window->close(); },
        [&] { QTest::keyClick(window.get(), Qt::Key_Escape); },
    };
    for (const auto &close : ways) {
        // Cleared on each round so that every way of closing is judged on its own.
        prompter.messages.clear();
        close();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(prompter.messages, QStringList{NoDiscipline});
    }
    addDiscipline(10);
    prompter.messages.clear();
    click("تاييد");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFProjSettingsTest, AddingADisciplineFromThePriceLists)
{
    addDiscipline(10);
    // Adding the same code again must not add a second row; the query below still returns one row.
    addDiscipline(10); // chosen already: nothing more
    // A newly added list starts with its ZaribPeyman and ZaribSayerS coefficients at 1.0.
    EXPECT_EQ(queryFile(fn, "SELECT Code || '|' || ZaribPeyman || '|' || ZaribSayerS FROM ProjFahares"), QStringList{"10|1.0|1.0"});
    // The expected count comes from the year-95 price list file. Adding list 10 must create one
    // default coefficient row for each of its chapters.
    const QString chapters = queryFile(program.path("DB/95.mdb"), "SELECT count(*) FROM Chapters WHERE FaharesId = 10").value(0);
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM ProjChapterCoefDefault WHERE ProjFaharesId = 10"), QStringList{chapters});
    DBGrid *chosen = grid("DBGrid1");
    EXPECT_EQ(chosen->model()->rowCount(), 1);
    const int base = mdm.ATFaharesProj->columnOfField("ZaribPeyman");
    EXPECT_EQ(mdm.ATFaharesProj->headerData(base, Qt::Horizontal).toString(), "ضريب پيمان");
    // The dataset shows the stored 1.0 with four decimals.
    EXPECT_EQ(mdm.ATFaharesProj->index(0, base).data().toString(), "1.0000");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFProjSettingsTest, CoefficientsAreEditedSavedAndCancelled)
{
    addDiscipline(10);
    DBGrid *chosen = grid("DBGrid1");
    // After Edit, the first typed value is saved. The second is typed after the save and is undone
    // by cancel. The file therefore ends with ZaribPeyman at its full 1.12345 and ZaribMantagheS
    // still at 1.0.
    click("ويرايش", 0);
    EXPECT_EQ(mdm.ATFaharesProj->state(), Dataset::State::Edit);
    typeInto(chosen, "ZaribPeyman", "1.12345");
    click("ذخيره", 0);
    typeInto(chosen, "ZaribMantagheS", "1.5");
    click("انصراف", 0);
    EXPECT_EQ(queryFile(fn, "SELECT ZaribPeyman || '|' || ZaribMantagheS FROM ProjFahares"), QStringList{"1.12345|1.0"});
    EXPECT_FALSE(editable(chosen, "Code")) << "the discipline code is not typed over";
    EXPECT_FALSE(editable(chosen, "Name"));

    // A save the database refuses leaves the row in editing without a word.
    mdm.ADOConnectionProject->exec("ALTER TABLE ProjFahares ADD COLUMN guard INTEGER CHECK (ZaribSayer <> 2)");
    typeInto(chosen, "ZaribSayer", "2");
    click("ذخيره", 0);
    EXPECT_TRUE(mdm.ATFaharesProj->isEditing());
    EXPECT_TRUE(prompter.messages.isEmpty());
    // Drops the refused edit so that the delete below acts on the saved row.
    click("انصراف", 0);

    click("حذف", 0);
    // Deleting the only chosen list leaves ProjFahares empty.
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM ProjFahares"), QStringList{"0"});
}

TEST_F(TFProjSettingsTest, ChapterCoefficientOverwrittenFromTheChapterWindow)
{
    addDiscipline(10);
    const QString pl = program.path("DB/95.mdb");
    // in5 and in6 are the first items of chapters 5 and 6 of list 10. The measurement rows below
    // get coefficients of 0.8 and 1 respectively.
    const QString in5 = queryFile(pl, "SELECT min(MasterItem) FROM PriceList WHERE FaharesId = 10 AND ChapterNo = 5").value(0);
    const QString in6 = queryFile(pl, "SELECT min(MasterItem) FROM PriceList WHERE FaharesId = 10 AND ChapterNo = 6").value(0);
    mdm.ADOConnectionProject->exec(QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, ZaribP, ZaribN, ZaribK)"
                                           " VALUES (%1, 1, 1, 1, 0.8, 0.8, 0.8), (%2, 2, 1, 1, 1, 1, 1)").arg(in5, in6));

    click("انتخاب ضرايب پيش فرض آيتمهاي هر فصل", 0);
    TFProjFaharesChaptersCoef *chapters = window->chaptersWindow();
    ASSERT_TRUE(chapters->isVisible());
    // The chapter window is not modal, so the settings window stays usable behind it.
    EXPECT_FALSE(chapters->isModal());
    EXPECT_EQ(chapters->layoutDirection(), Qt::RightToLeft);
    DBGrid *defaults = grid("DBGrid2", chapters);
    EXPECT_EQ(defaults->model()->rowCount(), mdm.ATProjChapterCoefDefault->recordCount());
    EXPECT_GT(defaults->model()->rowCount(), 0);
    pick(defaults, "ChapterNo", 5);
    typeInto(defaults, "Coef", "1.23456");
    // Overwriting applies chapter 5's coefficient to the RizMetre rows whose item lies in chapter
    // 5. Here 1.23456 is stored there as 1.235, while the chapter 6 row keeps 1.0. The default row
    // itself keeps all five decimals.
    click("رونویسی ضرایب فصل منتخب", -1, chapters);
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(ZaribP || '/' || ZaribN || '/' || ZaribK) FROM (SELECT * FROM RizMetre ORDER BY \"Row\")"),
              QStringList{"1.235/1.235/1.235,1.0/1.0/1.0"});
    EXPECT_EQ(queryFile(fn, "SELECT Coef FROM ProjChapterCoefDefault WHERE ProjFaharesId = 10 AND ChapterNo = 5"),
              QStringList{"1.23456"});

    // A coefficient typed last is kept when the window closes.
    pick(defaults, "ChapterNo", 6);
    typeInto(defaults, "Coef", "0.9");
    // Closing the window must post the edit that is still pending. Otherwise 0.9 would be lost.
    chapters->close();
    EXPECT_EQ(queryFile(fn, "SELECT Coef FROM ProjChapterCoefDefault WHERE ProjFaharesId = 10 AND ChapterNo = 6"),
              QStringList{"0.9"});
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFProjSettingsTest, ParametersAndTheYearChangeOnTurningThePage)
{
    addDiscipline(10);
    // Page 1 holds the parameter grid DBGrid3.
    pages()->setCurrentIndex(1);
    DBGrid *params = grid("DBGrid3");
    pick(params, "Name", "SaleFehrestBaha");
    EXPECT_FALSE(editable(params, "Caption")) << "captions are not typed over";
    EXPECT_TRUE(editable(params, "Value"));
    click("ويرايش", 1);
    typeInto(params, "Value", "94");
    click("ذخيره", 1);
    // Saving alone leaves the year at 95. It changes to 94 only once the page is turned.
    EXPECT_EQ(mdm.queryYear(), "95");
    pages()->setCurrentIndex(2);
    EXPECT_EQ(mdm.queryYear(), "94") << "the project reopened against the new year";

    pages()->setCurrentIndex(1);
    // New followed by cancel adds nothing. New followed by save adds the row, and delete then
    // removes that current row.
    const int before = mdm.ATProjParams->recordCount();
    click("جديد", 1);
    typeInto(params, "Value", "x");
    click("انصراف", 1);
    EXPECT_EQ(mdm.ATProjParams->recordCount(), before);
    click("جديد", 1);
    typeInto(params, "Value", "y");
    click("ذخيره", 1);
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Params WHERE Value = 'y'"), QStringList{"1"});
    click("حذف", 1);
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Params WHERE Value = 'y'"), QStringList{"0"});
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(TFProjSettingsTest, LogoIsStoredAsAJpegInTheProgramFolder)
{
    // logo.jpg in the program folder is where the chosen picture ends up.
    const QString logo = program.path("logo.jpg");
    // The fully transparent 40x20 PNG must be converted. The blue 30x30 JPEG must be copied as it
    // is. notes.txt is an empty file that is not a picture.
    QImage original(40, 20, QImage::Format_ARGB32);
    original.fill(Qt::transparent);
    QImage jpeg(30, 30, QImage::Format_RGB32);
    jpeg.fill(Qt::blue);
    const QString png = program.path("mark.png");
    const QString jpg = program.path("mark.JPG");
    ASSERT_TRUE(original.save(png));
    ASSERT_TRUE(jpeg.save(jpg, "JPG"));
    QFile(program.path("notes.txt")).open(QIODevice::WriteOnly);
    auto *image = window->findChild<QLabel *>("Image1");
    ASSERT_TRUE(image->hasScaledContents());

    // openAnswers is what the file prompt returns. The PNG is stored as a JPEG of the same size,
    // with its transparent pixels turned white, and the label shows it at 40x20.
    prompter.openAnswers = {png};
    click("لوگو", 2);
    QImageReader stored(logo);
    EXPECT_EQ(stored.format(), "jpeg");
    EXPECT_EQ(stored.size(), QSize(40, 20));
    EXPECT_EQ(QImage(logo).pixelColor(0, 0), QColor(Qt::white)) << "transparent parts on white";
    EXPECT_EQ(image->pixmap().size(), QSize(40, 20));

    prompter.openAnswers = {jpg};
    click("لوگو", 2);
    // The uppercase ".JPG" extension is still taken as a JPEG.
    EXPECT_EQ(digest(logo), digest(jpg)) << "a JPEG is kept as it is";

    // An empty answer stands for a cancelled prompt and yields no message. A non-picture yields
    // one message, so the message count equals the answer's size. In both cases the logo and the
    // 30x30 label stay as they were.
    for (const QStringList &answer : {QStringList{}, QStringList{program.path("notes.txt")}}) {
        prompter.messages.clear();
        prompter.openAnswers = answer;
        click("لوگو", 2);
        EXPECT_EQ(digest(logo), digest(jpg)) << "cancelled or not a picture: nothing changes";
        EXPECT_EQ(image->pixmap().size(), QSize(30, 30));
        EXPECT_EQ(prompter.messages.size(), answer.size());
    }
}

TEST_F(TFProjSettingsTest, AnalysedItemsClearedOneOrAll)
{
    mdm.ADOConnectionProject->exec("INSERT INTO ProjAnayse (MasterItem, phiP) VALUES (10010101, 5), (10010102, 6), (10010103, 7)");
    // The rows were inserted past the dataset, so it must be refreshed before the grid shows all
    // three.
    mdm.ATProjAnayse->refresh();
    pages()->setCurrentIndex(3);
    DBGrid *items = grid("DBGrid4");
    EXPECT_EQ(items->model()->rowCount(), 3);
    // Clearing the current row removes only 10010102. Clearing all then empties both the table and
    // the grid.
    pick(items, "MasterItem", 10010102);
    click("پاک جاري", 3);
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(MasterItem) FROM ProjAnayse"), QStringList{"10010101,10010103"});
    click("پاک کل", 3);
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM ProjAnayse"), QStringList{"0"});
    EXPECT_EQ(items->model()->rowCount(), 0);
}

} // namespace
