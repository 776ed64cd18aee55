/*
 * Drives the TFRizMetre window through its buttons, edits and grids with QTest, on a fresh copy of
 * the demo project at statement 1 and place 1. SetUp builds a plain parent widget and puts the
 * window and a TForm1 related-items window under it. Tests find buttons by caption, field edits by
 * the object names DBEdit_ and DBText_ plus the field name, and the rows and places grids by name.
 * They then check the dataset, the widgets, the recorded messages and the stored file.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "measurement/ui/TFRizMetre.h"
#include "measurement/ui/TForm1.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/QueryDataset.h"
#include "util/TypedNumber.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString NotInList = "آیتم در فهارس موجود نیست";

// Stands in for the price-list browser: "chooses" the item it is told to by moving the
// shared items view, as the browser does.
class FakeBrowser : public QWidget
{
    Q_OBJECT
public:
    // Created under the same parent as the window, with this object name. Once it exists, the
    // choose-item button asks it for an item instead of showing a message.
    FakeBrowser(TMDM &mdm, QWidget *parent) : QWidget(parent, Qt::Window), m_mdm(mdm) { setObjectName("TFahares"); }
    // 0 means the user closes the browser without choosing.
    qint64 choice = 0;
    // Stays -1 until GetItem is called, then holds the item code that was passed in.
    qint64 askedWith = -1;
    // Q_INVOKABLE makes the method callable by name through Qt's meta-object system.
    Q_INVOKABLE bool GetItem(qint64 current)
    {
        askedWith = current;
        // Succeeds only when a choice is set and the shared items view finds it, leaving that item
        // current.
        return choice != 0 && m_mdm.ATQPL->locate("MasterItem", choice);
    }

private:
    TMDM &m_mdm;
};

// The measurement window on the demo project, statement 1 and place 1, under a stand-in
// main window so that it finds its sibling windows as in the program.
class TFRizMetreTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    QString fn;
    // Owns the window and the related-items window through Qt parenting. Declared after mdm, it is
    // destroyed first, so the widgets go before the data they use.
    std::unique_ptr<QWidget> main;
    TFRizMetre *window = nullptr;
    TForm1 *related = nullptr;

    void SetUp() override
    {
        fn = program.copyOf("Demo.mdb", "demo.mdb");
        ASSERT_TRUE(session.OpenFile(fn)) << prompter.messages.join('\n').toStdString();
        mdm.ATSoratvaziyat->first();
        mdm.ATPlaces->first();
        main = std::make_unique<QWidget>();
        window = new TFRizMetre(mdm, main.get());
        related = new TForm1(mdm, window->entry(), main.get());
        window->setRelatedItemsWindow(related);
        window->show(); // what exec() shows, without blocking the test
    }

    Dataset &rows() { return *mdm.ATRizMetre; }
    // Fails the test when no button, or more than one, has the caption; the last match is
    // returned.
    QPushButton *button(QWidget *in, const QString &caption)
    {
        QPushButton *found = nullptr;
        for (QPushButton *b : in->findChildren<QPushButton *>())
            if (b->text() == caption) {
                EXPECT_EQ(found, nullptr) << "two buttons " << caption.toStdString();
                found = b;
            }
        EXPECT_NE(found, nullptr) << caption.toStdString();
        return found;
    }
    // Searches the measurement window unless another widget is given; when nothing is found, no
    // click is made.
    void click(const QString &caption, QWidget *in = nullptr)
    {
        if (QPushButton *b = button(in ? in : window, caption))
            QTest::mouseClick(b, Qt::LeftButton);
    }
    QLineEdit *edit(const QString &field) { return window->findChild<QLineEdit *>("DBEdit_" + field); }
    QLineEdit *shown(const QString &field) { return window->findChild<QLineEdit *>("DBText_" + field); }
    DBGrid *rowsGrid() { return window->findChild<DBGrid *>("DBGrid1"); }
    DBGrid *placesGrid() { return window->findChild<DBGrid *>("DBGrid2"); }
    // Replaces the whole text. Each character is sent as a key event carrying only text, so
    // Persian letters and digits arrive as typed.
    static void type(QLineEdit *e, const QString &text)
    {
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        for (const QChar c : text) // any script, as a keyboard layout sends it
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Key by key through the edit's own key handling, Persian characters as a Persian
    // keyboard layout sends them.
    static void keyClicks(QLineEdit *e, const QString &text)
    {
        for (const QChar c : text) {
            // ASCII goes as a real key press, so the edit's own key handling sees it; other
            // characters are sent as text.
            if (c.unicode() < 0x80)
                QTest::keyClick(e, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    int storedRows(const QString &where = "1") { return queryFile(fn, "SELECT count(*) FROM RizMetre WHERE " + where).value(0).toInt(); }
};

TEST_F(TFRizMetreTest, ShowsTheRowsOfTheStatementAndPlaceWithTheirTitles)
{
    // Lists the titles of visible columns only, in their on-screen order through logicalIndex.
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(rowsGrid()->model()->rowCount(), 50);
    QStringList titles;
    const QHeaderView *header = rowsGrid()->horizontalHeader();
    for (int v = 0; v < header->count(); ++v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            titles << rows().headerData(header->logicalIndex(v), Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"*", "آيتم", "شرح", "تعداد", "طول", "عرض", "ارتفاع", "وزن طول", "مقدار", "ضريب",
                                   "مقدار پيمانکار", "بها پيمانکار"}));
    // The editor shows the current row, its price-list description and its prices.
    rowsGrid()->setCurrentIndex(rows().index(2, 0));
    EXPECT_EQ(edit("Item")->text(), rows().asString("Item"));
    EXPECT_FALSE(shown("ItemDesc")->text().isEmpty());
    EXPECT_EQ(shown("BahaP")->text(), Dataset::formatValue(rows().value("BahaP"), rows().field("BahaP")));
}

TEST_F(TFRizMetreTest, RowEnteredInTheFieldsIsSavedInTheStatementAndPlace)
{
    const int before = storedRows();
    // The new-row button puts the rows dataset into Insert.
    click("جديد");
    ASSERT_EQ(rows().state(), Dataset::State::Insert);
    type(edit("Item"), "10050103");
    type(edit("noP"), "۲"); // a Persian keyboard's digits
    type(edit("lengthP"), "3.5");
    type(edit("Notify"), "ديوار شرقي");
    // The unit is looked up from the items view as soon as the item is typed.
    EXPECT_EQ(shown("Unit")->text(), mdm.ATQPL->lookup("MasterItem", 10050103, "UnitName").toString());
    click("ذخيره");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
    EXPECT_FALSE(rows().isEditing());
    EXPECT_EQ(storedRows(), before + 1);
    // The Persian digit is stored as 2.0, and the coefficient becomes the chapter default of the
    // demo (1.0).
    EXPECT_EQ(queryFile(fn, "SELECT SoratvaziyatID || '|' || PlaceId || '|' || noP || '|' || lengthP || '|' || Notify || '|' || ZaribP"
                            " FROM RizMetre ORDER BY ID DESC LIMIT 1"),
              QStringList{"1|1|2.0|3.5|ديوار شرقي|1.0"});
    EXPECT_EQ(rowsGrid()->model()->rowCount(), 51);
    // Row 50 is the last of the 51 rows, the one just saved.
    EXPECT_EQ(rowsGrid()->currentIndex().row(), 50) << "the saved row stays selected";
    EXPECT_EQ(shown("BahaP")->text(), Dataset::formatValue(rows().value("BahaP"), rows().field("BahaP")));
    EXPECT_FALSE(shown("BahaP")->text().isEmpty());
}

TEST_F(TFRizMetreTest, UnknownItemIsToldOnceAndTheRowStaysInEditing)
{
    const int before = storedRows();
    click("جديد");
    type(edit("Item"), "99990101");
    type(edit("noP"), "4");
    click("ذخيره");
    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    EXPECT_TRUE(rows().isEditing());
    EXPECT_EQ(edit("Item")->text(), "99990101");
    EXPECT_EQ(edit("noP")->text(), "4");
    EXPECT_EQ(storedRows(), before);
    // Cancelling the refused row drops it and the grid is back to 50 rows.
    click("انصراف");
    EXPECT_FALSE(rows().isEditing());
    EXPECT_EQ(rowsGrid()->model()->rowCount(), 50);
}

TEST_F(TFRizMetreTest, ConfirmingCopiesTheContractorsSetIntoTheOtherTwo)
{
    // Editing the fourth row's contractor set. The confirm button copies it into the N and K sets,
    // replacing the typed noK 9, and the confirm-all button then leaves no row of place 1 whose K
    // or N differs from P.
    rowsGrid()->setCurrentIndex(rows().index(3, 0));
    type(edit("noP"), "2");
    type(edit("lengthP"), "3");
    type(edit("QuantityP"), "0");
    type(edit("noK"), "9");
    click("تاييد مبلغ");
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_FALSE(rows().isEditing());
    for (const QString set : {"N", "K"}) {
        EXPECT_EQ(edit("no" + set)->text(), "2") << set.toStdString();
        EXPECT_EQ(edit("length" + set)->text(), "3") << set.toStdString();
        EXPECT_EQ(edit("Zarib" + set)->text(), edit("ZaribP")->text());
    }
    EXPECT_EQ(shown("Bahak")->text(), shown("BahaP")->text());

    click("تاييد مبالغ");
    EXPECT_EQ(storedRows("SoratvaziyatID = 1 AND PlaceId = 1 AND (ifnull(noK, 0) <> ifnull(noP, 0) OR ifnull(QuantityN, 0) <> ifnull(QuantityP, 0))"), 0);
}

TEST_F(TFRizMetreTest, MovingBetweenPlacesChangesTheRowsShown)
{
    // Clicks the centre of a place's name cell, as a user would.
    const auto clickPlace = [&](int row) {
        const QRect cell = placesGrid()->visualRect(mdm.ATPlaces->index(row, mdm.ATPlaces->columnOfField("PlaceName")));
        QTest::mouseClick(placesGrid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };
    clickPlace(1);
    EXPECT_EQ(rowsGrid()->model()->rowCount(), 20);
    EXPECT_EQ(rows().asInt("PlaceId"), 2);
    // Moving by the Down key changes the rows shown just as a click does.
    QTest::keyClick(placesGrid(), Qt::Key_Down);
    EXPECT_EQ(mdm.ATPlaces->asInt("ID"), 3);
    EXPECT_EQ(rowsGrid()->model()->rowCount(), 15) << "the rows follow the place however it is reached";

    // A new row goes to the place shown.
    clickPlace(1);
    // A new row takes the place currently shown (2) and the current statement (1).
    click("جديد");
    EXPECT_EQ(rows().asInt("PlaceId"), 2);
    EXPECT_EQ(rows().asInt("SoratvaziyatID"), 1);
}

TEST_F(TFRizMetreTest, ChoosingAnItemWithoutTheBrowserLetsTheUserTypeIt)
{
    click("جديد");
    // Without a browser window, choosing an item shows one message and leaves the new row in
    // editing.
    click("خواندن از فهارس");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(rows().isEditing()) << "the new row waits for its item";

    auto *browser = new FakeBrowser(mdm, main.get());
    browser->choice = 10070201;
    click("خواندن از فهارس");
    // The browser is called with the row's current item, 0 for a new row, and its choice is
    // written into the row.
    EXPECT_EQ(browser->askedWith, 0);
    EXPECT_EQ(edit("Item")->text(), "10070201");
    EXPECT_EQ(prompter.messages.size(), 1);

    click("ذخيره");
    const qint64 saved = rows().asInt("Item");
    EXPECT_EQ(saved, 10070201);
    browser->choice = 0; // the user closes the browser without choosing
    // After saving, editing the row calls the browser with the saved item. Because no choice is
    // made, the item stays.
    click("ويرايش");
    click("خواندن از فهارس");
    EXPECT_EQ(browser->askedWith, 10070201);
    EXPECT_EQ(rows().asInt("Item"), 10070201);
}

TEST_F(TFRizMetreTest, ClosingRereadsThePricedView)
{
    mdm.AQRizMetre->tryOpen();
    const int priced = mdm.AQRizMetre->recordCount();
    click("جديد");
    type(edit("Item"), "10050103");
    // The exit button saves the pending row with a valid item, closes the window and rereads the
    // priced view.
    click("خروج");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(mdm.AQRizMetre->recordCount(), priced + 1);
}

TEST_F(TFRizMetreTest, RelatedItemsWindowAddsTheTickedItems)
{
    click("جديد");
    type(edit("Item"), "10050103");
    click("ذخيره");
    click("آيتم هاي مرتبط");
    ASSERT_TRUE(related->isVisible());
    EXPECT_EQ(related->windowTitle(), "آيتم هاي مرتبط");
    // Ticking is done on the related-items window's checkboxes: item 10050103 shows three, and
    // ticking the first and third adds two rows, 50 + 1 saved + 2 = 53, then clears every tick.
    const QList<QCheckBox *> ticks = related->findChildren<QCheckBox *>("Status");
    ASSERT_EQ(ticks.size(), 3);
    ticks[0]->click();
    ticks[2]->click();
    const int before = storedRows();
    click("اضافه کردن", related);
    EXPECT_FALSE(related->isVisible());
    EXPECT_EQ(storedRows(), before + 2);
    EXPECT_EQ(rowsGrid()->model()->rowCount(), 53);
    EXPECT_EQ(queryFile(program.path("DB/95.mdb"), "SELECT count(*) FROM RELS WHERE Status <> 0"), QStringList{"0"});
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Deductions are everyday work: a minus, a leading point and Persian digits are typed key
// by key into the contractor's quantity as into any measure, and the row saves them.
TEST_F(TFRizMetreTest, NegativeAndFractionalMeasuresAreTypedKeyByKey)
{
    // The window must be active for the setFocus calls below to move focus, so that a field is
    // left as a user would leave it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    rowsGrid()->setCurrentIndex(rows().index(0, 0));
    const qint64 id = rows().rowId();
    click("ويرايش");
    struct Case { QString field; QString keys; QString stored; };
    // Each case gives keys and the stored text: a minus, a leading point, Persian digits with a
    // Persian decimal separator, and a thousands comma, which 1,250 stores as 1250.0.
    const Case cases[] = {
        {"QuantityP", "-5", "-5.0"},
        {"QuantityN", ".5", "0.5"},
        {"QuantityK", "-۲٫۵", "-2.5"},
        {"lengthP", "1,250", "1250.0"},
    };
    for (const Case &c : cases) {
        QLineEdit *e = edit(c.field);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        keyClicks(e, c.keys);
        EXPECT_EQ(e->text(), c.keys) << c.field.toStdString();
        edit("Notify")->setFocus(); // the field is left
        EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
    }
    // A negative contractor quantity gives a negative contractor price, shown while the row is
    // still in editing.
    EXPECT_TRUE(shown("BahaP")->text().startsWith('-')) << shown("BahaP")->text().toStdString();
    // A screenshot is saved only when the environment variable names a folder.
    if (const QString shots = qEnvironmentVariable("SORVANEK_SHOTS"); !shots.isEmpty())
        window->grab().save(shots + "/measurement-negative-row.png");
    click("ذخيره");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
    EXPECT_FALSE(rows().isEditing());
    EXPECT_EQ(queryFile(fn, QString("SELECT QuantityP || '|' || QuantityN || '|' || QuantityK || '|' || lengthP FROM RizMetre WHERE ID = %1").arg(id)),
              QStringList{"-5.0|0.5|-2.5|1250.0"});
    EXPECT_LT(rows().asMoney("BahaP"), Money());
}

// A text that is no amount is refused once the field is left, by the field's name, and
// the row keeps the rest of what was typed until it is mended.
TEST_F(TFRizMetreTest, AMeasureThatIsNoNumberIsRefusedByNameAndTheRowKeepsItsInput)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    rowsGrid()->setCurrentIndex(rows().index(1, 0));
    const qint64 id = rows().rowId();
    const QStringList stored = queryFile(fn, QString("SELECT noP || '|' || ifnull(Notify, '') FROM RizMetre WHERE ID = %1").arg(id));
    click("ويرايش");
    type(edit("Notify"), "کسر بازشو");
    // Each of these four texts is refused when the field is left, with one message naming the
    // field. The typed text stays in the edit, and the save keeps the row in editing. The file and
    // the other typed field remain unchanged.
    for (const QString bad : {"nan", "inf", "1e308", "9223372036854775807"}) {
        prompter.messages.clear();
        QLineEdit *e = edit("noP");
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        keyClicks(e, bad);
        edit("Notify")->setFocus();
        ASSERT_EQ(prompter.messages.size(), 1) << bad.toStdString();
        EXPECT_EQ(prompter.messages[0], TypedNumber::refusal("تعداد پيمانکار", bad));
        EXPECT_EQ(e->text(), bad);
        click("ذخيره");
        EXPECT_TRUE(rows().isEditing()) << bad.toStdString();
        EXPECT_EQ(edit("Notify")->text(), "کسر بازشو");
        EXPECT_EQ(queryFile(fn, QString("SELECT noP || '|' || ifnull(Notify, '') FROM RizMetre WHERE ID = %1").arg(id)), stored);
    }
    // Typing a valid Persian digit mends the field, and the save then stores 3.0 together with the
    // note kept from before.
    type(edit("noP"), "۳");
    click("ذخيره");
    EXPECT_FALSE(rows().isEditing());
    EXPECT_EQ(queryFile(fn, QString("SELECT noP || '|' || Notify FROM RizMetre WHERE ID = %1").arg(id)),
              QStringList{"3.0|کسر بازشو"});
}

} // namespace

#include "TFRizMetre_test.moc"
