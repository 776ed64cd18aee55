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
    const Case cases[] = {
        {20115, "000000", "020115"},   {950701, "000000", "950701"}, {QVariant(), "000000", ""},
        {7, "000000;_", "000007"},     {12, "", "12"},               {1.23456, "", "1.23456"},
        {"موقت", "", "موقت"},          {"ab", "000000", "ab"},       {12, "00/00", "12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FieldBinder::displayText(c.value, c.mask), c.text) << c.value.toString().toStdString() << " "
                                                                     << c.mask.toStdString();
}

TEST(FieldBinderTextTest, PersianAndArabicIndicDigitsBecomeLatin)
{
    EXPECT_EQ(FieldBinder::asciiDigits("۹۵۰۱۰۱"), "950101");
    EXPECT_EQ(FieldBinder::asciiDigits("٠١٢٣٤٥٦٧٨٩"), "0123456789");
    EXPECT_EQ(FieldBinder::asciiDigits("۱٫۲۵"), "1.25");
    EXPECT_EQ(FieldBinder::asciiDigits("1.5 الف"), "1.5 الف");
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
    EXPECT_EQ(date.text(), "020115");
    rows->next();
    EXPECT_EQ(date.text(), "");

    // Typing puts the row in editing; other edits show the pending values.
    no.selectAll();
    type(&no, "۴۲");
    EXPECT_EQ(rows->state(), Dataset::State::Edit);
    EXPECT_EQ(rows->value("No"), 42);
    rows->setValue("D", 950930);
    EXPECT_EQ(date.text(), "950930");
    rows->cancel();
    EXPECT_EQ(no.text(), "3");
    EXPECT_EQ(date.text(), "");

    // A number the field cannot take is refused, and the edit shows the field again.
    no.selectAll();
    type(&no, "x");
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(no.text(), "3");
    EXPECT_EQ(rows->value("No"), 3);

    rows->close();
    EXPECT_FALSE(no.isEnabled());
    EXPECT_EQ(no.text(), "");
    rows->open();
    EXPECT_TRUE(no.isEnabled());
    EXPECT_EQ(no.text(), "1");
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

    kind.setCurrentIndex(1);
    emit kind.activated(1);
    EXPECT_EQ(rows->value("Kind"), "ماقبل قطعي");
    EXPECT_EQ(rows->post(), Dataset::PostResult::Posted);
    EXPECT_EQ(queryFile(dir.filePath("s.mdb"), "SELECT Kind FROM S WHERE ID = 4"), QStringList{"ماقبل قطعي"});
}

} // namespace
