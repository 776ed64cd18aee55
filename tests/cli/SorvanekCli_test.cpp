#include "adjustment/Adjustment.h"
#include "adjustment/TTDM.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The tool copied into a program folder of its own, beside copies of the shipped
// databases, so that what opening a project writes to the price lists stays there.
class SorvanekCliTest : public ::testing::Test
{
protected:
    static inline QTemporaryDir *folder = nullptr;

    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        const QString shipped = ufile::ProgDir();
        QDir().mkpath(folder->filePath("DB"));
        for (const QString &name : QDir(shipped + "DB").entryList({"*.mdb"}, QDir::Files))
            QFile::copy(shipped + "DB/" + name, folder->filePath("DB/" + name));
        QFile::copy(shipped + "logo.jpg", folder->filePath("logo.jpg"));
        QFile::copy(shipped + "sorvanek-cli", folder->filePath("sorvanek-cli"));
        makeAdjustment(folder->filePath("demo-adjust.mdb"));
    }

    // The demo's statements taken into an adjustment project and statement 2 adjusted,
    // as the adjustment window's steps do it, on a base quarter the shipped indices hold.
    static void makeAdjustment(const QString &file)
    {
        ProgramFolder program;
        RecordingPrompter prompter;
        TMDM mdm;
        TTDM tdm;
        ProjectSession session{mdm};
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb")));
        QString fn = file;
        ASSERT_TRUE(tdm.NewTadilFile(fn));
        tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Value = '1394' WHERE Name = 'SalMabna'");
        tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Value = '4' WHERE Name = 'DoreyeMabna'");
        tdm.ATTadilProjParams->refresh();
        Adjustment adjustment(mdm, tdm, [] { return false; });
        adjustment.takeStatements();
        adjustment.choose(2);
        adjustment.formPeriods();
        adjustment.transferCurrent();
        adjustment.transferPrevious();
        adjustment.compute();
        tdm.closeTadilFile();
    }
    static QString adjustmentFile() { return folder->filePath("demo-adjust.mdb"); }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    QTemporaryDir work;
    QString project;
    QString out, err;

    void SetUp() override
    {
        project = work.filePath("demo.mdb");
        ASSERT_TRUE(QFile::copy(folder->filePath("DB/Demo.mdb"), project));
        QFile(project).setPermissions(QFile(project).permissions() | QFileDevice::WriteOwner);
    }

    int run(const QStringList &args)
    {
        QProcess p;
        p.setWorkingDirectory(work.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM"); // the tool chooses the offscreen platform itself
        env.remove("DISPLAY");
        p.setProcessEnvironment(env);
        p.start(folder->filePath("sorvanek-cli"), args);
        if (!p.waitForFinished(60000))
            return -1;
        out = QString::fromUtf8(p.readAllStandardOutput());
        err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    static QByteArray head(const QString &file, int n)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
    }
};

TEST_F(SorvanekCliTest, HelpIsInEnglishAndPersianAndSaysWhatIsWritten)
{
    for (const char *flag : {"--help", "-h"}) {
        ASSERT_EQ(run({flag}), 0);
        EXPECT_TRUE(out.contains("Usage:"));
        EXPECT_TRUE(out.contains("راهنما به فارسي"));
        EXPECT_TRUE(out.contains("star items"));
        EXPECT_TRUE(out.contains("Exit codes"));
    }
}

TEST_F(SorvanekCliTest, ListsEveryReportWithItsTitle)
{
    ASSERT_EQ(run({"list-reports"}), 0) << err.toStdString();
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 11);
    EXPECT_TRUE(lines.value(0).startsWith("frxrizmetre\tريزمتره\t--project"));
    EXPECT_TRUE(out.contains("frxHaml\tحمل\t--project"));
    EXPECT_TRUE(out.contains("frxkholasekolP\tخلاصه کل"));
    EXPECT_EQ(lines.size(), 11 + 13 + 2);
    for (const char *name : {"frxAnalysBaravord", "frxBKhol", "frxBKol", "frxNozuli", "frx65", "frxT3", "frxT4",
                             "frxT4_Bar", "frxT5", "frxT6", "frxTAlef", "frxB", "frxP"})
        EXPECT_EQ(lines.filter(QRegularExpression(QString("^%1\t[^\t]+\t--project$").arg(name))).size(), 1) << name;
    EXPECT_TRUE(out.contains("frxT3\tجدول 3\t--project\n"));
    EXPECT_TRUE(out.contains("frxTadil\tخلاصه اطلاعات تعديل صورت وضعيت شماره\t--adjustment [--statement]\n"));
    EXPECT_TRUE(out.contains("frxReport1\tجدول شماره 1\t--adjustment [--statement]\n"));
}

// The page size a PDF written by the tool declares, in points.
QString mediaBox(const QByteArray &pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QString::number(qRound(m.captured(1).toDouble())) + "x" + QString::number(qRound(m.captured(2).toDouble()))
                        : QString();
}

TEST_F(SorvanekCliTest, WritesTheAnalysisTablesAndTheAdjustmentReports)
{
    ASSERT_EQ(run({"report", "frxT3", "--project", project, "-o", "t3.pdf"}), 0) << err.toStdString();
    EXPECT_EQ(head(work.filePath("t3.pdf"), 5), "%PDF-");
    EXPECT_EQ(mediaBox(head(work.filePath("t3.pdf"), 1 << 20)), "842x595") << "table 3 is landscape";

    ASSERT_EQ(run({"report", "frxTadil", "--adjustment", adjustmentFile(), "--statement", "2", "-o", "tadil.pdf"}), 0)
        << err.toStdString();
    EXPECT_EQ(mediaBox(head(work.filePath("tadil.pdf"), 1 << 20)), "842x595");
    ASSERT_EQ(run({"report", "frxTadil", "--adjustment", adjustmentFile(), "--statement", "2", "-o", "tadil.csv"}), 0)
        << err.toStdString();
    QFile csv(work.filePath("tadil.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList csvLines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_TRUE(csvLines.value(0).endsWith(",مبلغ تعديل")) << csvLines.value(0).toStdString();
    EXPECT_EQ(csvLines.value(1), "ابنيه") << "the first discipline of statement 2";

    ASSERT_EQ(run({"report", "frxReport1", "--adjustment", adjustmentFile(), "--statement", "۲", "-o", "sheet.pdf"}), 0)
        << err.toStdString();
    EXPECT_EQ(head(work.filePath("sheet.pdf"), 5), "%PDF-");
    EXPECT_EQ(out.trimmed(), work.filePath("sheet.pdf"));

    // The sheet is a form: no table to export.
    EXPECT_EQ(run({"report", "frxReport1", "--adjustment", adjustmentFile(), "-o", "sheet.xlsx"}), 2);
    EXPECT_TRUE(err.contains("PDF only")) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(work.filePath("sheet.xlsx")));
}

TEST_F(SorvanekCliTest, AReportThatRefusesItsDataFailsWithItsReason)
{
    const QString badAdjustment = work.filePath("bad-adjust.mdb");
    ASSERT_TRUE(QFile::copy(adjustmentFile(), badAdjustment));
    QFile(badAdjustment).setPermissions(QFile(badAdjustment).permissions() | QFileDevice::WriteOwner);
    ASSERT_TRUE(makeDatabase(badAdjustment, {"UPDATE Params SET Value = 'چهارم' WHERE Name = 'DoreyeMabna'"}));
    ASSERT_TRUE(makeDatabase(project, {"UPDATE Params SET Value = 'بسيار' WHERE Name = 'TajhizMaghtuForBaravord'"}));
    struct Case
    {
        QStringList args;
        const char *reason; // the parameter the message names
    };
    const QList<Case> cases{
        {{"report", "frxB", "--project", project, "-o", "b.pdf"}, "بسيار"},
        {{"report", "frxReport1", "--adjustment", badAdjustment, "--statement", "2", "-o", "b.pdf"}, "DoreyeMabna"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(run(c.args), 1) << c.args.join(' ').toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(c.reason)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        EXPECT_FALSE(QFile::exists(work.filePath("b.pdf")));
    }
}

TEST_F(SorvanekCliTest, AdjustmentReportsTakeAStatementOfTheAdjustmentProjectOnly)
{
    const QList<QStringList> badArguments{
        {"report", "frxTadil", "--adjustment", adjustmentFile(), "--statement", "99", "-o", "x.pdf"},
        {"report", "frxTadil", "--adjustment", adjustmentFile(), "--place", "1", "-o", "x.pdf"},
        {"report", "frxReport1", "--adjustment", adjustmentFile(), "--all-statements", "-o", "x.pdf"},
        {"report", "frxTadil", "-o", "x.pdf"},
        {"report", "frxT3", "--project", project, "--statement", "1", "-o", "x.pdf"},
    };
    for (const QStringList &args : badArguments) {
        EXPECT_EQ(run(args), 2) << args.join(' ').toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    }
    // A project file is not an adjustment project.
    EXPECT_EQ(run({"report", "frxTadil", "--adjustment", project, "-o", "x.pdf"}), 3);
    EXPECT_TRUE(err.contains("پروژه تعديل نيست")) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(work.filePath("x.pdf")));
}

TEST_F(SorvanekCliTest, InfoOutlinesTheProject)
{
    ASSERT_EQ(run({"info", "--project", project}), 0) << err.toStdString();
    EXPECT_TRUE(out.contains("price-list year (سال فهرست بها): 95"));
    EXPECT_TRUE(out.contains("\t1\tموقت\t95/01/15\t95/03/31\t"));
    EXPECT_TRUE(out.contains("ساختمان نگهباني"));
    EXPECT_TRUE(out.contains("جمع کل با ضرايب پيمانکار: "));
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
}

TEST_F(SorvanekCliTest, WritesAReportInEachFormat)
{
    ASSERT_EQ(run({"report", "frxmali", "--project", project, "--statement", "2", "--format", "pdf", "-o", "mali.pdf"}), 0)
        << err.toStdString();
    EXPECT_EQ(head(work.filePath("mali.pdf"), 5), "%PDF-");
    EXPECT_EQ(out.trimmed(), work.filePath("mali.pdf"));

    ASSERT_EQ(run({"report", "frxkholasekol", "--project", project, "--all-statements", "-o", "kol.xlsx"}), 0)
        << err.toStdString();
    EXPECT_EQ(head(work.filePath("kol.xlsx"), 2), "PK") << "the extension names the format";

    ASSERT_EQ(run({"report", "frxHaml", "--project", project, "--format", "csv", "-o", "haml.csv"}), 0)
        << err.toStdString();
    EXPECT_EQ(head(work.filePath("haml.csv"), 3), "\xEF\xBB\xBF");
}

TEST_F(SorvanekCliTest, EachPlaceGivesOneFilePerPlaceInPlaceOrder)
{
    ASSERT_EQ(run({"report", "frxrizmetreP", "--project", project, "--statement", "۱", "--each-place", "--format", "csv",
                   "-o", "riz.csv"}),
              0)
        << err.toStdString();
    EXPECT_EQ(out.split('\n', Qt::SkipEmptyParts),
              QStringList({work.filePath("riz-1.csv"), work.filePath("riz-2.csv"), work.filePath("riz-3.csv")}));
    for (int place = 1; place <= 3; ++place)
        EXPECT_TRUE(QFile::exists(work.filePath(QString("riz-%1.csv").arg(place))));
}

TEST_F(SorvanekCliTest, BadArgumentsAreOneLineOnStderrAndExitTwo)
{
    const QList<QStringList> cases{
        {},
        {"print"},
        {"report"},
        {"report", "frxNoSuch", "--project", project, "-o", "x.pdf"},
        {"report", "frxmali", "-o", "x.pdf"},
        {"report", "frxmali", "--project", project},
        {"report", "frxmali", "--project", project, "--statement", "99", "-o", "x.pdf"},
        {"report", "frxmali", "--project", project, "--place", "99", "-o", "x.pdf"},
        {"report", "frxmali", "--project", project, "--statement", "x", "-o", "x.pdf"},
        {"report", "frxmali", "--project", project, "--statement", "1", "--all-statements", "-o", "x.pdf"},
        {"report", "frxmali", "--project", project, "--place", "1", "--each-place", "-o", "x.pdf"},
        {"report", "frxmali", "--project", project, "--format", "doc", "-o", "x.doc"},
        {"report", "frxmali", "--project", project, "-o", "x.txt"},
        {"report", "frxmali", "--project", project, "--statement"},
        {"info"},
        {"list-reports", "--statement", "1"},
    };
    for (const QStringList &args : cases) {
        EXPECT_EQ(run(args), 2) << args.join(' ').toStdString();
        EXPECT_EQ(err.count('\n'), 1) << args.join(' ').toStdString() << ": " << err.toStdString();
        EXPECT_TRUE(err.startsWith("sorvanek-cli: ")) << err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(work.filePath("x.pdf")));
}

TEST_F(SorvanekCliTest, AProjectThatCannotBeOpenedExitsThree)
{
    QFile text(work.filePath("notes.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database at all");
    text.close();
    for (const QString &file : {work.filePath("missing.mdb"), work.filePath("notes.mdb")}) {
        EXPECT_EQ(run({"report", "frxmali", "--project", file, "-o", "x.pdf"}), 3) << file.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_EQ(run({"info", "--project", file}), 3);
    }
    EXPECT_FALSE(QFile::exists(work.filePath("x.pdf")));
}

TEST_F(SorvanekCliTest, ReportingLeavesTheProjectFileAsOpeningLeftIt)
{
    const auto digest = [this] {
        QFile f(project);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    // Stale stored amounts, so that the 65-percent computation has something to store.
    ASSERT_TRUE(makeDatabase(project, {"UPDATE ProjAnayse SET Mablagh = 0, IsIn65 = 0"}));
    ASSERT_EQ(run({"info", "--project", project}), 0);
    const QByteArray opened = digest();
    for (const char *format : {"pdf", "xlsx", "csv"})
        ASSERT_EQ(run({"report", "frxrizmetre", "--project", project, "--all-statements", "--format", format, "-o",
                       QString("all.") + format}),
                  0);
    // Table 3 is prepared by the 65-percent computation, which stores amounts: on a copy.
    ASSERT_EQ(run({"report", "frxT3", "--project", project, "-o", "t3.pdf"}), 0);
    EXPECT_EQ(digest(), opened);
}

} // namespace
