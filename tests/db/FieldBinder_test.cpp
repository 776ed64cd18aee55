/*
 * Checks FieldBinder, which ties a line edit or a combo box to one field of a dataset: the widget
 * shows the current row's value, is disabled and emptied while the dataset is closed, and writes
 * what is typed or picked back into the row. Typed text that is not yet a number stays in the
 * widget and blocks a post, with a message naming the field. The fixture builds table S with three
 * rows, one of them with a NULL date. The type helper sends each character as a separate key
 * press. The static displayText, which formats a value under an input mask, is checked on its own.
 */
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ui/FieldBinder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

TEST(FieldBinderTextTest, NumbersUnderADigitMaskAreRightJustified)
{
    struct Case
    {
        QVariant value;
        QString mask;
        QString text;
    };
    // Under an all-zero digit mask a number is padded with leading zeros to the mask's length,
    // 20115 becoming "020115", and a ";_" suffix does not change that; text, an empty mask or
    // "00/00" leaves the value plain, and NULL shows empty.
    const Case cases[] = {
        {20115, "000000", "020115"},   {950701, "000000", "950701"}, {QVariant(), "000000", ""},
        {7, "000000;_", "000007"},     {12, "", "12"},               {1.23456, "", "1.23456"},
        {"موقت", "", "موقت"},          {"ab", "000000", "ab"},       {12, "00/00", "12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FieldBinder::displayText(c.value, c.mask), c.text) << c.value.toString().toStdString() << " "
                                                                     << c.mask.toStdString();
}

class FieldBinderTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    RecordingPrompter prompter;
    DbConnection conn{"c"};
    TableDataset *rows = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(makeDatabase(dir.filePath("s.mdb"),
                                 {"CREATE TABLE S (ID INTEGER PRIMARY KEY AUTOINCREMENT, No INTEGER, Kind VARCHAR(20), D INTEGER)",
                                  "INSERT INTO S (No, Kind, D) VALUES (1, 'موقت', 950101), (2, 'قطعي', 20115), (3, 'دیگر', NULL)"}));
        ASSERT_TRUE(conn.open(dir.filePath("s.mdb")));
        rows = new TableDataset("S", &conn, &conn, "S");
        rows->open();
    }

    static void type(QLineEdit *e, const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};

TEST_F(FieldBinderTest, LineEditFollowsTheCurrentRowAndWritesWhatIsTyped)
{
    QLineEdit no, date;
    date.setInputMask("000000");
    new FieldBinder(&no, rows, "No");
    new FieldBinder(&date, rows, "D");
    EXPECT_EQ(no.text(), "1");
    rows->next();
    EXPECT_EQ(no.text(), "2");
    // The second row's date 20115 shows padded under the six-digit mask.
    EXPECT_EQ(date.text(), "020115");
    rows->next();
    EXPECT_EQ(date.text(), "");

    // Typing puts the row in editing; other edits show the pending values.
    no.selectAll();
    // The Persian digits are read as the number 42, and the first keystroke puts the row into
    // editing.
    type(&no, "۴۲");
    EXPECT_EQ(rows->state(), Dataset::State::Edit);
    EXPECT_EQ(rows->value("No"), 42);
    rows->setValue("D", 950930);
    EXPECT_EQ(date.text(), "950930");
    rows->cancel();
    // cancel restores the third row's stored values in both edits.
    EXPECT_EQ(no.text(), "3");
    EXPECT_EQ(date.text(), "");

    // Text that is no number yet stays as typed, without a word, until the field is
    // left; then it is refused naming the field, stays to be mended, and holds up a save.
    no.selectAll();
    type(&no, "x");
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(no.text(), "x");
    // Leaving the edit is simulated by emitting editingFinished directly.
    emit no.editingFinished();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("«No»")) << prompter.messages[0].toStdString();
    EXPECT_EQ(no.text(), "x");
    // The stored value is untouched because "x" never became a number.
    EXPECT_EQ(rows->value("No"), 3);
    // The pending text still blocks the save, and the post adds a second message.
    EXPECT_EQ(rows->post(), Dataset::PostResult::Refused);
    EXPECT_EQ(prompter.messages.size(), 2);
    rows->cancel();
    EXPECT_EQ(no.text(), "3");

    rows->close();
    // While the dataset is closed the edit is disabled and empty; reopening puts it on the first
    // row again.
    EXPECT_FALSE(no.isEnabled());
    EXPECT_EQ(no.text(), "");
    rows->open();
    EXPECT_TRUE(no.isEnabled());
    EXPECT_EQ(no.text(), "1");
}

TEST_F(FieldBinderTest, NumbersStartedWithASignOrAPointAreWrittenWhenComplete)
{
    QLineEdit no;
    no.setAccessibleName("شماره");
    new FieldBinder(&no, rows, "No");
    no.selectAll();
    type(&no, "-");
    EXPECT_EQ(no.text(), "-");
    EXPECT_EQ(rows->state(), Dataset::State::Browse) << "a lone minus is not written";
    // Once a digit follows the sign, "-۷" reads as -7 and is written.
    type(&no, "۷");
    EXPECT_EQ(no.text(), "-۷");
    EXPECT_EQ(rows->value("No"), -7);
    EXPECT_EQ(rows->post(), Dataset::PostResult::Posted);
    EXPECT_EQ(queryFile(dir.filePath("s.mdb"), "SELECT No FROM S WHERE ID = 1"), QStringList{"-7"});

    // A text still not a number when the row is saved: the save says so by the field's
    // name, and the row keeps what else was typed.
    no.selectAll();
    // A lone "-" is left pending again while another field is set directly.
    type(&no, "-");
    rows->setValue("Kind", "ديگر");
    EXPECT_EQ(rows->post(), Dataset::PostResult::Refused);
    ASSERT_EQ(prompter.messages.size(), 1);
    // With an accessible name set, the message uses it instead of the field name.
    EXPECT_TRUE(prompter.messages[0].contains("«شماره»")) << prompter.messages[0].toStdString();
    EXPECT_EQ(rows->value("Kind"), "ديگر");
    // Appending "1,000" makes "-1,000", which is written as -1000 once the separator is dropped.
    type(&no, "1,000");
    EXPECT_EQ(rows->post(), Dataset::PostResult::Posted);
    EXPECT_EQ(queryFile(dir.filePath("s.mdb"), "SELECT No || Kind FROM S WHERE ID = 1"), QStringList{"-1000ديگر"});
}

TEST_F(FieldBinderTest, ComboBoxShowsAndWritesItsChoices)
{
    QComboBox kind;
    kind.addItems({"موقت", "ماقبل قطعي", "قطعي"});
    new FieldBinder(&kind, rows, "Kind");
    EXPECT_EQ(kind.currentIndex(), 0);
    rows->next();
    EXPECT_EQ(kind.currentIndex(), 2);
    rows->next();
    EXPECT_EQ(kind.currentIndex(), -1) << "a value outside the choices";
    rows->append();
    EXPECT_EQ(kind.currentIndex(), -1);

    // setCurrentIndex alone does not emit activated, so the test emits it to stand in for a user's
    // pick, and the chosen item's text is written.
    kind.setCurrentIndex(1);
    emit kind.activated(1);
    EXPECT_EQ(rows->value("Kind"), "ماقبل قطعي");
    EXPECT_EQ(rows->post(), Dataset::PostResult::Posted);
    // The appended row is the fourth, so its autoincrement ID is 4.
    EXPECT_EQ(queryFile(dir.filePath("s.mdb"), "SELECT Kind FROM S WHERE ID = 4"), QStringList{"ماقبل قطعي"});
}

} // namespace
