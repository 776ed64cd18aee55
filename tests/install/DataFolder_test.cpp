/*
 * Tests how the program picks the folder its data is written in. That is the program folder when
 * it can be written. Otherwise it is a per-user copy under the generic data location: when the
 * folder is read-only, holds the ReadOnlyMark file or ReadOnlyVariable is set. The fixture builds
 * a program folder holding DB/95.mdb, DB/Proj.mdb and logo.jpg and points HOME into the temporary
 * folder. It clears the variable and registers the folder through ufile::setProgDir, while
 * TearDown gives write permission back and unregisters the folder. expectPerUserCopy checks that
 * prepare succeeds, that written paths lead into the copy, and the copied contents and
 * permissions. Further tests cover locateProgramFolder, dbPath's refusal of anything but a plain
 * file name, and DataCopy's rules for refreshing a copy and its failure reasons.
 */
#include "InstallFixtures.h"
#include "util/DataCopy.h"
#include "util/DataFolder.h"
#include "util/ufile.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

// A program folder of its own (DB/ with a year list and the template, the logo) and a
// home folder that receives the per-user copy.
class DataFolderTest : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    // With HOME moved here, the per-user location falls inside the temporary folder, as
    // expectPerUserCopy checks.
    ScopedEnvironment home{"HOME", tmp.filePath("home").toUtf8()};
    // A null value removes the variable, so a setting in the test's own environment cannot force
    // the per-user copy.
    ScopedEnvironment readOnly{DataFolder::ReadOnlyVariable, QByteArray()};
    // The trailing slash lets paths be built by plain concatenation, as the expected values are.
    QString program = tmp.filePath("program") + "/";

    void SetUp() override
    {
        ASSERT_TRUE(writeFile(program + "DB/95.mdb", "year 95"));
        ASSERT_TRUE(writeFile(program + "DB/Proj.mdb", "template"));
        ASSERT_TRUE(writeFile(program + "logo.jpg", "logo"));
        ufile::setProgDir(program);
    }
    void TearDown() override
    {
        // A test may have made folders read-only, and their files could then not be removed when
        // the temporary folder goes.
        setWritable(tmp.path(), true);
        ufile::setProgDir({});
    }
    QString perUser() const { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/sorvanek/"; }

    void expectPerUserCopy()
    {
        ASSERT_EQ(DataFolder::prepare(), "");
        EXPECT_TRUE(DataFolder::isPerUser());
        EXPECT_TRUE(perUser().startsWith(tmp.filePath("home")));
        EXPECT_EQ(DataFolder::root(), perUser());
        EXPECT_EQ(DataFolder::dbDir(), perUser() + "DB/");
        // progPath accepts backslashes and a different letter case: "db\\95.MDB" resolves to the
        // stored DB/95.mdb.
        EXPECT_EQ(ufile::progPath("db\\95.MDB"), perUser() + "DB/95.mdb");
        EXPECT_EQ(ufile::progPath("logo.jpg"), perUser() + "logo.jpg");
        EXPECT_EQ(DataFolder::logoPath(), perUser() + "logo.jpg");
        EXPECT_EQ(ufile::progPath("help/index.html"), program + "help/index.html") << "only what is written moves";
        EXPECT_EQ(readFile(perUser() + "DB/95.mdb"), "year 95");
        EXPECT_EQ(readFile(perUser() + "DB/Proj.mdb"), "template");
        EXPECT_EQ(readFile(perUser() + "logo.jpg"), "logo");
        // The copy must be writable even when the shipped file was not.
        EXPECT_TRUE(QFileInfo(perUser() + "DB/95.mdb").permissions() & QFile::WriteOwner);
    }
};

TEST_F(DataFolderTest, AProgramFolderThatCanBeWrittenKeepsItsOwnData)
{
    ASSERT_EQ(DataFolder::prepare(), "");
    EXPECT_FALSE(DataFolder::isPerUser());
    EXPECT_EQ(DataFolder::root(), program);
    EXPECT_EQ(ufile::progPath("db\\95.MDB"), program + "DB/95.mdb");
    EXPECT_EQ(DataFolder::logoPath(), program + "logo.jpg");
    EXPECT_FALSE(QFileInfo::exists(perUser())) << "a portable folder makes no copy";
}

TEST_F(DataFolderTest, AReadOnlyProgramFolderWorksOnTheUsersCopy)
{
    // Root writes into read-only folders, so the folder would look writable and no copy would be
    // made.
    if (runningAsAdministrator())
        GTEST_SKIP() << "the administrator writes into read-only folders; the forced case covers the copy";
    setWritable(program, false);
    expectPerUserCopy();
}

TEST_F(DataFolderTest, TheReadOnlySettingMakesEvenAWritableFolderWorkOnTheUsersCopy)
{
    ScopedEnvironment forced{DataFolder::ReadOnlyVariable, "1"};
    expectPerUserCopy();
    // Taken after the copy exists, these sums show that the write below leaves every shipped file
    // unchanged.
    const auto shipped = checksums(program);

    // Written through the program's paths, the data changes in the copy only.
    ASSERT_TRUE(writeFile(ufile::progPath("DB/95.mdb"), "year 95 with star items"));
    EXPECT_EQ(differingFiles(shipped, checksums(program)), "");
}

TEST_F(DataFolderTest, AFolderMarkedReadOnlyWorksOnTheUsersCopy)
{
    // The mark file alone is enough, with the folder writable and the variable unset.
    ASSERT_TRUE(writeFile(program + DataFolder::ReadOnlyMark, "installed"));
    expectPerUserCopy();
}

TEST_F(DataFolderTest, TheDecisionFollowsTheProgramFolderAndTheSetting)
{
    // root() decides on its own when prepare was never called.
    ASSERT_EQ(DataFolder::root(), program) << "taken on first use, without an explicit prepare";
    {
        // The decision is taken again when the setting changes, and it turns back once the
        // variable is restored.
        ScopedEnvironment forced{DataFolder::ReadOnlyVariable, "1"};
        EXPECT_TRUE(DataFolder::isPerUser());
    }
    EXPECT_FALSE(DataFolder::isPerUser());
    const QString other = tmp.filePath("other") + "/";
    ASSERT_TRUE(writeFile(other + "DB/95.mdb", "x"));
    // Pointing at another program folder moves the data folder with it.
    ufile::setProgDir(other);
    EXPECT_EQ(DataFolder::dbDir(), other + "DB/");
}

TEST_F(DataFolderTest, WithoutADataFolderItCanUseTheProgramDoesNotStart)
{
    ScopedEnvironment forced{DataFolder::ReadOnlyVariable, "1"};
    // A file where the per-user folder must go: no one, the administrator included, makes it.
    ASSERT_TRUE(writeFile(tmp.filePath("home/.qttest"), "in the way"));
    // The message names the program's DB folder and the per-user folder, the latter without its
    // trailing slash.
    EXPECT_EQ(DataFolder::prepare(),
              QString("در پوشه DB برنامه («%1») نمي توان نوشت و رونوشت آن براي اين کاربر ساخته نشد: پوشه «%2» ساخته نشد.")
                  .arg(program + "DB", QDir::cleanPath(perUser())));
    // After the failure the program folder stays the root and no per-user copy is claimed.
    EXPECT_FALSE(DataFolder::isPerUser());
    EXPECT_EQ(DataFolder::root(), program);

    // Without a DB folder a different message is given.
    ASSERT_TRUE(QDir(program + "DB").removeRecursively());
    EXPECT_EQ(DataFolder::prepare(), QString("پوشه DB برنامه در «%1» پيدا نشد؛ برنامه بدون آن کار نمي کند.").arg(program));
}

TEST_F(DataFolderTest, OnlyAPlainFileNameOfTheDataFolderHasAPath)
{
    EXPECT_EQ(DataFolder::dbPath("95.mdb"), program + "DB/95.mdb");
    // A name differing only in case resolves to the stored file's own name.
    EXPECT_EQ(DataFolder::dbPath("proj.MDB"), program + "DB/Proj.mdb");
    // Empty names, dot names, parent references with either slash, absolute paths, subfolders and
    // an embedded NUL all get an empty path.
    for (const QString &name : {QString(), QString("."), QString(".."), QString("../95.mdb"), QString("..\\logo.jpg"),
                                QString("/etc/passwd"), QString("sub/95.mdb"), QString("95.mdb") + QChar() + "x"})
        EXPECT_EQ(DataFolder::dbPath(name), "") << name.toStdString();
}

TEST(ProgramFolderTest, IsBesideTheExecutableOrTheInstalledShareFolder)
{
    QTemporaryDir tmp;
    const QString portable = tmp.filePath("portable");
    const QString prefix = tmp.filePath("usr");
    ASSERT_TRUE(QDir().mkpath(portable + "/DB"));
    ASSERT_TRUE(QDir().mkpath(prefix + "/bin"));
    ASSERT_TRUE(QDir().mkpath(prefix + "/share/sorvanek/DB"));
    ASSERT_TRUE(QDir().mkpath(tmp.filePath("bare")));

    // A folder with DB beside it is its own program folder, and a bin folder uses
    // ../share/sorvanek/ when that holds DB. A folder with neither falls back to itself.
    EXPECT_EQ(ufile::locateProgramFolder(portable), portable + "/");
    EXPECT_EQ(ufile::locateProgramFolder(prefix + "/bin"), prefix + "/share/sorvanek/");
    EXPECT_EQ(ufile::locateProgramFolder(tmp.filePath("bare")), tmp.filePath("bare") + "/");
}

// The per-user copy follows the shipped files and never loses what was written into it.
TEST(DataCopyTest, FollowsTheShippedFilesAndKeepsWhatWasWritten)
{
    struct Case
    {
        const char *what;
        std::function<void(const QString &shipped, const QString &copy)> change;
        QByteArray year95; // the copy's DB/95.mdb afterwards
    };
    // Each case changes the shipped file or the copy between two refreshes and names what the
    // copy's 95.mdb must hold afterwards.
    const Case cases[] = {
        {"nothing changed", [](const QString &, const QString &) {}, "v1"},
        {"an untouched copy follows a newer shipped file",
         [](const QString &shipped, const QString &) { writeFile(shipped + "DB/95.mdb", "v2 newer"); }, "v2 newer"},
        {"a copy the program wrote to keeps its star items",
         [](const QString &shipped, const QString &copy) {
             // The copy is rewritten, dated a minute ago, so it no longer matches what was copied;
             // the shipped file dated now is newer still.
             writeFile(copy + "DB/95.mdb", "v1 with star items", 60);
             writeFile(shipped + "DB/95.mdb", "v2 newer");
         },
         "v1 with star items"},
        {"a copy with an unfinished journal is kept",
         [](const QString &shipped, const QString &copy) {
             // A journal left beside the copy keeps it from being replaced.
             writeFile(copy + "DB/95.mdb-wal", "pages");
             writeFile(shipped + "DB/95.mdb", "v2 newer");
         },
         "v1"},
        {"a copy without a record of its copying is kept",
         [](const QString &shipped, const QString &copy) {
             // Without the record of the first copying, the copy cannot be shown to be untouched,
             // so it is kept.
             QFile::remove(copy + DataCopy::CopyRecord);
             writeFile(shipped + "DB/95.mdb", "v2 newer");
         },
         "v1"},
        {"a copy the user removed is made again",
         [](const QString &, const QString &copy) { QFile::remove(copy + "DB/95.mdb"); }, "v1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        const QString shipped = tmp.filePath("shipped/");
        const QString copy = tmp.filePath("copy/");
        // The shipped file is dated an hour ago so that every later write is newer.
        ASSERT_TRUE(writeFile(shipped + "DB/95.mdb", "v1", 3600));
        // The first copy is made from a read-only shipped file.
        ASSERT_TRUE(QFile::setPermissions(shipped + "DB/95.mdb", QFile::ReadOwner | QFile::ReadOther));
        DataCopy first(shipped, copy);
        ASSERT_TRUE(first.refresh({"DB/95.mdb"})) << first.reason().toStdString();
        ASSERT_EQ(readFile(copy + "DB/95.mdb"), "v1");

        // Write permission comes back so the case can rewrite the shipped file.
        QFile::setPermissions(shipped + "DB/95.mdb", QFile::ReadOwner | QFile::WriteOwner);
        c.change(shipped, copy);
        // A new year shipped meanwhile is added whatever happened to the others.
        ASSERT_TRUE(writeFile(shipped + "DB/97.mdb", "year 97"));
        DataCopy again(shipped, copy);
        ASSERT_TRUE(again.refresh({"DB/95.mdb", "DB/97.mdb"})) << again.reason().toStdString();
        EXPECT_EQ(readFile(copy + "DB/95.mdb"), c.year95);
        EXPECT_EQ(readFile(copy + "DB/97.mdb"), "year 97");
        // No temporary .part file is left beside the copy.
        EXPECT_FALSE(QFileInfo::exists(copy + "DB/95.mdb.part"));
    }
}

TEST(DataCopyTest, SaysWhyItCouldNotCopy)
{
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath("shipped/");
    const QString copy = tmp.filePath("copy/");
    ASSERT_TRUE(writeFile(shipped + "DB/95.mdb", "v1"));
    // A file where the DB folder must go stops the folder from being made, and the reason names
    // that folder.
    ASSERT_TRUE(writeFile(copy + "DB", "a file where the folder must be"));
    DataCopy c(shipped, copy);
    EXPECT_FALSE(c.refresh({"DB/95.mdb"}));
    EXPECT_EQ(c.reason(), QString("پوشه «%1» ساخته نشد.").arg(copy + "DB"));

    DataCopy missing(shipped, tmp.filePath("other/"));
    // A shipped file that does not exist makes refresh fail, and the reason names the shipped path
    // it could not read.
    EXPECT_FALSE(missing.refresh({"DB/96.mdb"}));
    EXPECT_EQ(missing.reason(), QString("فايل «%1» خوانده نشد.").arg(shipped + "DB/96.mdb"));
}

} // namespace
