#include "app/CommandLine.h"
#include "app/ProjectSession.h"
#include "app/QtTranslations.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/TypedNumber.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A text a user sees is Persian: once what it quotes in «» (a file, a field, what the
// user typed) and the names given are taken out, no Latin word is left.
bool readsPersian(QString text, const QStringList &quoted = {})
{
    static const QRegularExpression quotes(QStringLiteral("«[^»]*»"));
    text.remove(quotes);
    for (const QString &q : quoted)
        text.remove(q);
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    return !text.contains(latinWord);
}

// Every failure the data layer and the start-up paths report, provoked through the code
// that reports it, with what each message may quote.
TEST(PersianTextsTest, TheProgramsOwnMessagesAreInPersian)
{
    QTemporaryDir dir;
    ProgramFolder program;
    RecordingPrompter prompter;
    QStringList shown;          // every text that reached the user
    QStringList quotedNames;    // names the texts may quote
    const auto caught = [&](const std::function<void()> &command) {
        try {
            command();
            ADD_FAILURE() << "no error";
        } catch (const DbError &e) {
            shown << e.text();
        }
    };

    DbConnection closed("closed");
    caught([&] { closed.exec("SELECT 1"); });
    caught([&] { closed.select("SELECT 1"); });
    caught([&] { closed.bulk([] {}); });
    QString copyError;
    EXPECT_FALSE(closed.copyTo(dir.filePath("copy.mdb"), &copyError));
    shown << copyError;
    TableDataset onClosed("ATRizMetre", nullptr, &closed, "RizMetre");
    caught([&] { onClosed.open(); });
    caught([&] { onClosed.edit(); });

    ASSERT_TRUE(makeDatabase(dir.filePath("p.mdb"), {"CREATE TABLE T (ID INTEGER PRIMARY KEY, N DOUBLE, P CURRENCY)",
                                                    "CREATE VIEW V AS SELECT * FROM T", "INSERT INTO T (N, P) VALUES (1, 2)"}));
    DbConnection conn("conn");
    ASSERT_TRUE(conn.open(dir.filePath("p.mdb")));
    TableDataset view("ATV", nullptr, &conn, "V");
    view.open();
    caught([&] { view.edit(); });
    TableDataset table("ATT", nullptr, &conn, "T");
    table.setNonNegative("P");
    table.open();
    for (const QString typed : {"nan", "-1", "1e308", "۱,۲"}) {
        caught([&] { table.setValue("P", typed); });
        quotedNames << typed;
    }
    caught([&] { table.setValue("Missing", 1); });
    caught([&] { table.field("Missing"); });
    quotedNames << "Missing" << "P";

    // Start-up and project files.
    TMDM mdm;
    ProjectSession session(mdm);
    const QString missing = program.path("missing.mdb");
    EXPECT_FALSE(CommandLine::openProject(session, {"sorvanek", missing}));
    quotedNames << QDir::toNativeSeparators(missing);
    QFile::remove(program.path("DB/Proj.mdb"));
    prompter.saveAnswers = {program.path("new.mdb")};
    EXPECT_FALSE(session.NewProject());
    quotedNames << QDir::toNativeSeparators(program.path("DB/Proj.mdb"));
    shown << prompter.messages;

    ASSERT_EQ(shown.size(), 15);
    for (const QString &text : shown) {
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_TRUE(readsPersian(text, quotedNames)) << text.toStdString();
    }
}

// Qt's own dialogs speak Persian once its translation is installed at start: the file
// chooser (Qt's own, as on a desktop without a native one) and the standard buttons.
TEST(PersianTextsTest, QtsOwnDialogsArePersian)
{
    ASSERT_TRUE(QtTranslations::install(*QCoreApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    for (QAbstractButton *b : buttons.buttons())
        EXPECT_TRUE(readsPersian(b->text())) << b->text().toStdString();

    QTemporaryDir dir;
    QFile(dir.filePath("Demo.mdb")).open(QIODevice::WriteOnly);
    QFileDialog chooser(nullptr, QStringLiteral("باز کردن"), dir.path(), QStringLiteral("پروژه (*.mdb)"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setLayoutDirection(Qt::RightToLeft);
    chooser.resize(760, 460);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    QTest::qWait(200); // the folder is read in the background
    for (const QLabel *label : chooser.findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            EXPECT_TRUE(readsPersian(label->text(), {"mdb"})) << label->text().toStdString();
    for (const QAbstractButton *b : chooser.findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().isEmpty())
            EXPECT_TRUE(readsPersian(b->text(), {"&"})) << b->text().toStdString();
    if (const QString shots = qEnvironmentVariable("SORVANEK_SHOTS"); !shots.isEmpty())
        chooser.grab().save(shots + "/file-chooser.png");
}

} // namespace
