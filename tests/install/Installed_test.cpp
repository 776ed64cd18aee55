#include "InstallFixtures.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/StarItems.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/Dataset.h"
#include "util/DataFolder.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

// This build tree installed into a temporary prefix, its shipped data made read-only as
// a system prefix is, and a home folder for the user who runs it.
class InstalledProgram : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString prefix = tmp.filePath("prefix");
    QString share = prefix + "/" SORVANEK_INSTALL_DATADIR "/";
    QString bin = prefix + "/" SORVANEK_INSTALL_BINDIR "/";

    void SetUp() override
    {
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(SORVANEK_CMAKE, {"--install", SORVANEK_BUILD_DIR, "--prefix", prefix});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
        for (const QString &file : {bin + "sorvanek", bin + "sorvanek-cli", share + "DB/95.mdb", share + "DB/Demo.mdb", share + "DB/Proj.mdb",
                                    share + "help/index.html", share + "logo.jpg", share + DataFolder::ReadOnlyMark,
                                    prefix + "/share/applications/sorvanek.desktop",
                                    prefix + "/share/icons/hicolor/48x48/apps/sorvanek.png",
                                    prefix + "/share/metainfo/sorvanek.metainfo.xml"})
            ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        setWritable(share, false);
    }
    void TearDown() override
    {
        ufile::setProgDir({});
        setWritable(tmp.path(), true);
    }

    // A copy of the installed demo project, as a user makes one to work on.
    QString demoCopy() const
    {
        const QString project = tmp.filePath("work/demo.mdb");
        QDir().mkpath(tmp.filePath("work"));
        QFile::copy(share + "DB/Demo.mdb", project);
        QFile::setPermissions(project, QFile::permissions(project) | QFile::WriteOwner);
        return project;
    }

    // The environment of a user who runs the installed programs.
    QProcessEnvironment userEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(DataFolder::ReadOnlyVariable); // the installed folder's mark alone keeps them out of it
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", tmp.filePath("home"));
        env.insert("XDG_DATA_HOME", tmp.filePath("data"));
        env.insert("XDG_CONFIG_HOME", tmp.filePath("config"));
        return env;
    }
};

TEST_F(InstalledProgram, WorksOnTheUsersCopyAndLeavesTheInstalledFilesAsTheyWere)
{
    const auto installed = checksums(prefix);
    // The administrator could write into the read-only share folder: the setting (besides
    // the folder's mark) makes the program treat it as what it is for everybody else.
    ScopedEnvironment readOnly{DataFolder::ReadOnlyVariable, "1"};
    ScopedEnvironment home{"HOME", tmp.filePath("home").toUtf8()};
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/sorvanek/";

    // As the installed executable finds it from bin/.
    ufile::setProgDir(ufile::locateProgramFolder(bin));
    ASSERT_EQ(ufile::ProgDir(), share);
    ASSERT_EQ(DataFolder::prepare(), "");
    ASSERT_TRUE(DataFolder::isPerUser());
    ASSERT_EQ(DataFolder::dbDir(), perUser + "DB/");
    EXPECT_EQ(differingFiles(checksums(share + "DB"), checksums(perUser + "DB")), "");
    EXPECT_EQ(readFile(DataFolder::logoPath()), readFile(share + "logo.jpg"));

    const QString demo = DataFolder::dbPath("Demo.mdb");
    const QString countRows = "SELECT count(*) FROM RizMetre";
    const QStringList rowsBefore = queryFile(demo, countRows);
    ASSERT_EQ(rowsBefore.size(), 1);
    {
        RecordingPrompter prompter;
        TMDM mdm;
        ProjectSession session{mdm};
        ASSERT_TRUE(session.OpenFile(demo)) << prompter.messages.join('\n').toStdString();
        Dataset &rows = *mdm.ATRizMetre;
        ASSERT_GT(rows.rowCount(), 0);
        const qint64 item = rows.asInt("Item");
        rows.append();
        rows.setValue("Item", item);
        rows.setValue("PlaceId", 1);
        rows.setValue("SoratvaziyatID", 1);
        rows.setValue("noP", 3);
        ASSERT_EQ(rows.post(), Dataset::PostResult::Posted) << prompter.messages.join('\n').toStdString();

        // A star item reaches the year list: the user's copy of it.
        Dataset &star = *mdm.ATStarPL;
        star.append();
        star.setValue("MasterItem", 10010950);
        star.setValue("FaharesId", 10);
        star.setValue("ChapterNo", 1);
        star.setValue("Desc", "ستاره دار");
        star.setValue("UnitName", "m2");
        star.setValue("phi", 120000);
        ASSERT_EQ(star.post(), Dataset::PostResult::Posted) << prompter.messages.join('\n').toStdString();
        ASSERT_TRUE(StarItems(mdm).applyNewItems());
    }
    {
        RecordingPrompter prompter;
        TMDM mdm;
        ProjectSession session{mdm};
        ASSERT_TRUE(session.OpenFile(demo)) << prompter.messages.join('\n').toStdString();
    }
    EXPECT_EQ(queryFile(demo, countRows), QStringList{QString::number(rowsBefore[0].toInt() + 1)}) << "the row was saved";
    const QString userYear = perUser + "DB/95.mdb";
    EXPECT_EQ(queryFile(userYear, "SELECT count(*) FROM PriceList WHERE MasterItem = 10010950 AND IsStarNewItem <> 0"),
              QStringList{"1"});
    EXPECT_EQ(differingFiles(installed, checksums(prefix)), "") << "nothing installed was written, nothing added beside it";

    // A newer version installs another year and a changed year list: the new year is
    // copied, the year the user has worked on keeps its star item.
    setWritable(share, true);
    ASSERT_TRUE(QFile::copy(share + "DB/96.mdb", share + "DB/97.mdb"));
    ASSERT_TRUE(makeDatabase(share + "DB/95.mdb", {"UPDATE PriceList SET phi = phi + 1"}));
    ASSERT_EQ(DataFolder::prepare(), "");
    EXPECT_EQ(readFile(perUser + "DB/97.mdb"), readFile(share + "DB/97.mdb"));
    EXPECT_EQ(queryFile(userYear, "SELECT count(*) FROM PriceList WHERE MasterItem = 10010950"), QStringList{"1"});
}

TEST_F(InstalledProgram, StartsFromItsBinFolderAndOpensTheProjectGivenOnTheUsersCopy)
{
    const auto installed = checksums(prefix);
    const QString project = demoCopy();

    QProcess program;
    program.setProcessEnvironment(userEnvironment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(bin + "sorvanek", {project});
    ASSERT_TRUE(program.waitForStarted(10000));

    // Opening the project records it first in the user's recent files, after the copy is
    // made and the main window stands.
    const QString settings = tmp.filePath("config/Sorvanek/Sorvanek.conf");
    QElapsedTimer waited;
    waited.start();
    while (!readFile(settings).contains(project.toUtf8()) && program.state() == QProcess::Running
           && waited.elapsed() < 60000)
        program.waitForFinished(100);
    program.waitForFinished(2000); // a refused start would end here
    const bool running = program.state() == QProcess::Running;
    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
    program.waitForFinished(5000);
    ASSERT_TRUE(running) << "exit code " << program.exitCode() << ": " << program.readAll().toStdString();
    EXPECT_TRUE(readFile(settings).contains(project.toUtf8()));

    // The program had the copy open (its journals beside it): every installed file is there.
    const QString perUser = tmp.filePath("data/sorvanek/");
    for (const QString &name : QDir(share + "DB").entryList(QDir::Files))
        EXPECT_TRUE(QFileInfo(perUser + "DB/" + name).isFile()) << name.toStdString();
    EXPECT_TRUE(QFileInfo(perUser + "logo.jpg").isFile());
    EXPECT_EQ(differingFiles(installed, checksums(prefix)), "");
}

TEST_F(InstalledProgram, TheCommandLineToolWorksOnTheSameCopy)
{
    const auto installed = checksums(prefix);
    const QString project = demoCopy();

    QProcess cli;
    cli.setProcessEnvironment(userEnvironment());
    cli.start(bin + "sorvanek-cli", {"info", "--project", project});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_FALSE(cli.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QFileInfo(tmp.filePath("data/sorvanek/DB/95.mdb")).isFile());
    EXPECT_EQ(differingFiles(installed, checksums(prefix)), "");
}

} // namespace
