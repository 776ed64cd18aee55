/*
 * Tests the TFCalculator dialog against a temporary program folder. The fixture creates DB inside
 * it and points ufile at the folder, and makeCalDb writes an SQLite file named Cal.mdb through a
 * short-lived named connection. The tests then read the section-type and size models, press
 * buttons by caption, send keys with typeKey, and answer exec() from inside its event loop with
 * whenModal.
 */
#include "util/ui/TFCalculator.h"

#include "util/ufile.h"
#include "util/ui/ReadOnlyQueryModel.h"
#include "support/RecordingPrompter.h"
#include "ModalDriver.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The ASSERT inside this void helper returns only from runAll, skipping the remaining statements.
// The caller still closes the database.
void runAll(QSqlDatabase &db, const QStringList &statements)
{
    for (const QString &sql : statements) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
}

// A program folder whose DB/Cal.mdb holds two section types, the first with two sizes.
class CalculatorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("DB")));
        // Must run before a TFCalculator is built so that the dialog looks for DB/Cal.mdb in the
        // temporary folder.
        ufile::setProgDir(m_dir.path());
    }
    // Resets the program folder to empty so a later test never sees this fixture's deleted
    // directory.
    void TearDown() override { ufile::setProgDir(QString()); }

    // The inner scope destroys the QSqlDatabase handle before removeDatabase, because Qt warns
    // when a connection is removed while a handle to it still exists. The named connection leaves
    // the default connection untouched.
    void makeCalDb(const QStringList &statements)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("calFixture"));
            db.setDatabaseName(m_dir.filePath(QStringLiteral("DB/Cal.mdb")));
            ASSERT_TRUE(db.open());
            runAll(db, statements);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("calFixture"));
    }

    // Only the first type gets a Shape blob. The UNP row sits between the two IPE rows, so IPE 100
    // and IPE 120 have IDs 1 and 3.
    void makeSteelSections()
    {
        makeCalDb({
            QStringLiteral("CREATE TABLE Stal (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT(255), Abbr TEXT(255), Shape BLOB)"),
            QStringLiteral("CREATE TABLE StalDet (ID INTEGER PRIMARY KEY AUTOINCREMENT, StalId INTEGER, Name TEXT(255),"
                           " UnitWeight DOUBLE, UnitSathJanebi DOUBLE, SathMaghta DOUBLE)"),
            QStringLiteral("INSERT INTO Stal (Name, Abbr, Shape) VALUES ('تیرآهن بال باریک', 'IPE', x'89504E47')"),
            QStringLiteral("INSERT INTO Stal (Name, Abbr) VALUES ('ناودانی', 'UNP')"),
            QStringLiteral("INSERT INTO StalDet (StalId, Name, UnitWeight, UnitSathJanebi, SathMaghta) VALUES (1, 'IPE 100', 8.1, 0.4, 10.3)"),
            QStringLiteral("INSERT INTO StalDet (StalId, Name, UnitWeight, UnitSathJanebi, SathMaghta) VALUES (2, 'UNP 80', 8.64, 0.312, 11)"),
            QStringLiteral("INSERT INTO StalDet (StalId, Name, UnitWeight, UnitSathJanebi, SathMaghta) VALUES (1, 'IPE 120', 10.4, 0.475, 13.2)"),
        });
    }

    // Deleted with its contents when the fixture is destroyed, after TearDown has cleared the
    // program folder.
    QTemporaryDir m_dir;
    RecordingPrompter m_prompter;
};

// The display-role text of every column in one row.
QStringList rowTexts(const QAbstractItemModel *m, int row)
{
    QStringList texts;
    for (int c = 0; c < m->columnCount(); ++c)
        texts << m->index(row, c).data().toString();
    return texts;
}

QStringList headers(const QAbstractItemModel *m)
{
    QStringList texts;
    for (int c = 0; c < m->columnCount(); ++c)
        texts << m->headerData(c, Qt::Horizontal).toString();
    return texts;
}

// Clicks the first button whose text matches exactly and stops. If no button matches, the test
// fails without aborting.
void click(QWidget *window, const QString &caption)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == caption) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

void clickAll(QWidget *window, const QStringList &captions)
{
    for (const QString &c : captions)
        click(window, c);
}

// The same sizes model is requeried by selectSectionType, so the pointer taken earlier stays
// valid.
TEST_F(CalculatorWindow, ShowsTheSteelSectionsOfCalDb)
{
    makeSteelSections();
    TFCalculator calc;
    EXPECT_TRUE(m_prompter.messages.isEmpty());

    const ReadOnlyQueryModel *types = calc.sectionTypes();
    ASSERT_EQ(types->rowCount(), 2);
    EXPECT_EQ(rowTexts(types, 0).mid(0, 2), (QStringList{QStringLiteral("تیرآهن بال باریک"), QStringLiteral("IPE")}));
    EXPECT_EQ(rowTexts(types, 1).mid(0, 2), (QStringList{QStringLiteral("ناودانی"), QStringLiteral("UNP")}));

    const ReadOnlyQueryModel *sizes = calc.sectionSizes();
    EXPECT_EQ(headers(sizes), (QStringList{QStringLiteral("نام"), QStringLiteral("وزن واحد"),
                                           QStringLiteral("سطح جانبي"), QStringLiteral("سطح مقطع")}));
    // The first type is chosen at once; its sizes in their stored order, three decimals.
    ASSERT_EQ(sizes->rowCount(), 2);
    // Values are shown with three decimals: 8.1 gives "8.100" and 11 gives "11.000".
    EXPECT_EQ(rowTexts(sizes, 0), (QStringList{QStringLiteral("IPE 100"), QStringLiteral("8.100"),
                                               QStringLiteral("0.400"), QStringLiteral("10.300")}));
    EXPECT_EQ(rowTexts(sizes, 1)[0], QStringLiteral("IPE 120"));

    calc.selectSectionType(1);
    ASSERT_EQ(sizes->rowCount(), 1);
    EXPECT_EQ(rowTexts(sizes, 0), (QStringList{QStringLiteral("UNP 80"), QStringLiteral("8.640"),
                                               QStringLiteral("0.312"), QStringLiteral("11.000")}));

    // Only the name and abbreviation of a type are shown.
    auto *typesView = calc.findChild<QTableView *>(QStringLiteral("gridStal"));
    ASSERT_TRUE(typesView);
    int shown = 0;
    for (int c = 0; c < types->columnCount(); ++c)
        shown += typesView->isColumnHidden(c) ? 0 : 1;
    // Of all the model's columns, exactly two are visible in the grid.
    EXPECT_EQ(shown, 2);
}

// Without Cal.mdb both models are empty and no message is raised, yet the keypad still works: 2x4
// gives 8.
TEST_F(CalculatorWindow, WithoutCalDbTheTablesStayEmptyAndNothingIsSaid)
{
    TFCalculator calc;
    EXPECT_EQ(calc.sectionTypes()->rowCount(), 0);
    EXPECT_EQ(calc.sectionSizes()->rowCount(), 0);
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    clickAll(&calc, {QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("4"), QStringLiteral("=")});
    EXPECT_EQ(calc.displayText(), QStringLiteral("8"));
}

// A Cal.mdb that lacks the tables yields empty models and exactly one message.
TEST_F(CalculatorWindow, ACalDbWithoutTheTablesIsReportedAndLeftEmpty)
{
    makeCalDb({QStringLiteral("CREATE TABLE Other (ID INTEGER)")});
    TFCalculator calc;
    EXPECT_EQ(calc.sectionTypes()->rowCount(), 0);
    EXPECT_EQ(m_prompter.messages.size(), 1);
}

// Trace: 12.5+3 = 15.5, and Alt+3 writes it into row 0, column 3 of the memory grid. After AC, 2,
// keypad * and Ctrl+3 recall 15.5, and Return gives 31. Then "/0=" fails with one message and
// shows the typed 0. CE drops it, and "2=" gives 31/2 = 15.5. Finally every button must have
// NoFocus.
TEST_F(CalculatorWindow, ButtonsAndKeysWorkTheCalculatorAndItsMemory)
{
    TFCalculator calc;
    auto *display = calc.findChild<QLineEdit *>(QStringLiteral("txtDisplay"));
    auto *memory = calc.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    ASSERT_TRUE(display && memory);
    EXPECT_EQ(display->text(), QStringLiteral("0"));
    EXPECT_EQ(memory->columnCount(), 10);
    EXPECT_EQ(memory->horizontalHeaderItem(3)->text(), QStringLiteral("3 حافظه"));

    clickAll(&calc, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("."), QStringLiteral("5"),
                     QStringLiteral("+"), QStringLiteral("3"), QStringLiteral("=")});
    EXPECT_EQ(display->text(), QStringLiteral("15.5"));

    typeKey(&calc, Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(memory->item(0, 3)->text(), QStringLiteral("15.5"));

    click(&calc, QStringLiteral("AC"));
    typeKey(&calc, Qt::Key_2);
    typeKey(&calc, Qt::Key_Asterisk, Qt::KeypadModifier);
    typeKey(&calc, Qt::Key_3, Qt::ControlModifier);
    typeKey(&calc, Qt::Key_Return);
    EXPECT_EQ(display->text(), QStringLiteral("31"));

    clickAll(&calc, {QStringLiteral("/"), QStringLiteral("0"), QStringLiteral("=")});
    EXPECT_EQ(m_prompter.messages, QStringList{QStringLiteral("تقسیم بر صفر ممکن نیست.")});
    EXPECT_EQ(display->text(), QStringLiteral("0"));
    click(&calc, QStringLiteral("CE"));
    clickAll(&calc, {QStringLiteral("2"), QStringLiteral("=")});
    EXPECT_EQ(display->text(), QStringLiteral("15.5"));

    for (QPushButton *b : calc.findChildren<QPushButton *>())
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->text().toStdString();
}

// whenModal is registered before each exec() because exec() blocks. The first showing computes 42,
// stores it in cell 9 and cancels, so the result is Rejected. The second finds "42" still
// displayed, adds 8 and takes the result, so it is Accepted with 50 and cell 9 still holds 42.
TEST_F(CalculatorWindow, KeepsItsStateBetweenShowingsAndHandsTheResultBack)
{
    TFCalculator calc;
    whenModal<TFCalculator>([](TFCalculator *w) {
        clickAll(w, {QStringLiteral("6"), QStringLiteral("x"), QStringLiteral("7"), QStringLiteral("=")});
        typeKey(w, Qt::Key_9, Qt::AltModifier);
        click(w, QStringLiteral("انصراف"));
    });
    EXPECT_EQ(calc.exec(), QDialog::Rejected);

    QString shown;
    whenModal<TFCalculator>([&](TFCalculator *w) {
        shown = w->findChild<QLineEdit *>(QStringLiteral("txtDisplay"))->text();
        clickAll(w, {QStringLiteral("+"), QStringLiteral("8"), QStringLiteral("=")});
        click(w, QStringLiteral("استفاده از حاصل"));
    });
    EXPECT_EQ(calc.exec(), QDialog::Accepted);
    EXPECT_EQ(shown, QStringLiteral("42"));
    EXPECT_EQ(calc.displayText(), QStringLiteral("50"));
    EXPECT_EQ(calc.calculator().memory(9), QStringLiteral("42"));
}

} // namespace
