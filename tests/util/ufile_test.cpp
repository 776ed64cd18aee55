/*
 * Tests the recent-files list kept in QSettings under "\Software\" plus the executable path, as
 * keys OpenFileName0 onward, newest first. It also tests ProgDir and progPath lookup. The fixture
 * removes that group before and after each test, so no run sees entries left by another.
 */
#include "util/ufile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class RecentFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear()
    {
        QSettings store;
        store.remove("\\Software\\" + QCoreApplication::applicationFilePath());
    }
    static QStringList list()
    {
        QStringList l;
        ufile::GetFileOpenNameFromReg(l);
        return l;
    }
    static void open(const QStringList &files)
    {
        for (const QString &f : files)
            ufile::AppendFileOpenNameToReg(f);
    }
};

TEST_F(RecentFilesTest, KeepsTheFiveMostRecentWithoutDuplicates)
{
    // Six opens keep five, newest first. Reopening "D" moves it to the front, and reopening the
    // head leaves the order as it is.
    open({"A", "B", "C", "D", "E", "F"});
    EXPECT_EQ(list(), (QStringList{"F", "E", "D", "C", "B"}));
    open({"D"});
    EXPECT_EQ(list(), (QStringList{"D", "F", "E", "C", "B"}));
    open({"D"});
    EXPECT_EQ(list(), (QStringList{"D", "F", "E", "C", "B"}));
}

TEST_F(RecentFilesTest, LetterCaseMakesDifferentEntries)
{
    // Names are compared case-sensitively, so both spellings are kept.
    open({"/p/Proj.mdb", "/p/proj.mdb"});
    EXPECT_EQ(list(), (QStringList{"/p/proj.mdb", "/p/Proj.mdb"}));
}

TEST_F(RecentFilesTest, EmptyEntriesAreSkippedWithoutGaps)
{
    // Key 1 is empty and key 2 is absent. Reading skips both and appends after what the list
    // already held.
    QSettings store;
    store.beginGroup("\\Software\\" + QCoreApplication::applicationFilePath());
    store.setValue("OpenFileName0", "/a.mdb");
    store.setValue("OpenFileName1", "");
    store.setValue("OpenFileName3", "/c.mdb");
    store.endGroup();
    QStringList l{"kept"};
    ufile::GetFileOpenNameFromReg(l);
    EXPECT_EQ(l, (QStringList{"kept", "/a.mdb", "/c.mdb"})) << "appends to what the list held";
}

TEST_F(RecentFilesTest, StoredUnderTheExecutablesKey)
{
    open({"/x.mdb"});
    QSettings store;
    // The newest file lands in OpenFileName0 inside the executable's group.
    const QString key = "\\Software\\" + QCoreApplication::applicationFilePath() + "/OpenFileName0";
    EXPECT_EQ(store.value(key).toString(), "/x.mdb") << store.allKeys().join(' ').toStdString();
}

TEST(ProgDirTest, EndsWithASeparatorAndFindsNamesInAnyCase)
{
    EXPECT_TRUE(ufile::ProgDir().endsWith('/'));
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("DB"));
    QFile f(dir.filePath("DB/Static.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ufile::setProgDir(dir.path());
    EXPECT_EQ(ufile::ProgDir(), dir.path() + "/");
    // Backslashes are read as separators, and an existing file matches in any letter case. A name
    // with no match keeps its spelling under the folder.
    EXPECT_EQ(ufile::progPath("db\\static.MDB"), dir.filePath("DB/Static.mdb"));
    EXPECT_EQ(ufile::progPath("DB/none.mdb"), dir.filePath("DB/none.mdb"));
    // The empty path puts ProgDir back for the tests that follow.
    ufile::setProgDir({});
}

} // namespace
