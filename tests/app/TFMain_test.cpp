/*
 * Exercises the program's main window through its menu commands. Each test builds a TFMain over a
 * TMDM data module, creates its program windows, looks up actions by their caption path and
 * triggers them. It then checks which modal windows appeared, what the RecordingPrompter recorded,
 * and the state of the project session and datasets. A 5 ms timer closes each modal window while
 * the action runs, so a trigger returns instead of blocking. The recent-file settings are wiped
 * before and after each test, and the window is built only on first use, so a test can store
 * recent files before the menu reads them.
 */
#include "adjustment/TTDM.h"
#include "adjustment/ui/TFTadil.h"
#include "app/ProjectSession.h"
#include "app/ui/ProgramWindows.h"
#include "app/ui/TFMain.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/TShamsi.h"
#include "util/db/DbConnection.h"
#include "util/db/EngineErrorText.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

// Which open project a checked command requires; it selects the one message the test expects that
// command to show.
enum class Needs { Project, TadilProject };

struct CheckedCommand
{
    // Captions from the menu bar down to the action, in the form TFMain::command takes.
    QStringList path;
    Needs needs;
};

// Every command that needs an open project (or adjustment project), as the command map
// lists them.
const QList<CheckedCommand> CheckedCommands = {
    {{"فايل", "تنظيمات پروژه"}, Needs::Project},
    {{"صورت وضعيت", "انتخاب و ايجاد صورت وضعيت "}, Needs::Project},
    {{"گزارشات", "گزارش ريز متره"}, Needs::Project},
    {{"گزارشات", "گزارش خلاصه متره"}, Needs::Project},
    {{"گزارشات", "گزارش مالي"}, Needs::Project},
    {{"گزارشات", "گزارش خلاصه رشته"}, Needs::Project},
    {{"گزارشات", "گزارش خلاصه کل"}, Needs::Project},
    {{"گزارشات", "گزارشات پيمانکار", "گزارش ريز متره"}, Needs::Project},
    {{"گزارشات", "گزارشات پيمانکار", "گزارش خلاصه متره"}, Needs::Project},
    {{"گزارشات", "گزارشات پيمانکار", "گزارش مالي"}, Needs::Project},
    {{"گزارشات", "گزارشات پيمانکار", "گزارش خلاصه رشته"}, Needs::Project},
    {{"گزارشات", "گزارشات پيمانکار", "گزارش خلاصه کل"}, Needs::Project},
    {{"گزارشات", "گزارش دلخواه"}, Needs::Project},
    {{"گزارشات", "گزارش حمل"}, Needs::Project},
    {{"آناليز"}, Needs::Project},
    {{"تعديل", "تنظيمات پروژه تعديل"}, Needs::TadilProject},
    {{"تعديل", "ورود تعديل"}, Needs::TadilProject},
    {{"تعديل", "گزارش تعديل"}, Needs::TadilProject},
    {{"تعديل", "گزارش ص 1"}, Needs::TadilProject},
};

// Every command of the map, the recent-file entries aside.
const QList<QStringList> EveryCommand = {
    {"فايل", "پروژه جديد"},
    {"فايل", "باز کردن"},
    {"فايل", "ذخيره با نام جديد"},
    {"فايل", "تنظيمات پروژه"},
    {"فايل", "بروز رساني فايل نگارش هاي قبلي"},
    {"صورت وضعيت", "انتخاب و ايجاد صورت وضعيت "},
    {"صورت وضعيت", "حمل"},
    {"گزارشات", "گزارش ريز متره"},
    {"گزارشات", "گزارش خلاصه متره"},
    {"گزارشات", "گزارش مالي"},
    {"گزارشات", "گزارش خلاصه رشته"},
    {"گزارشات", "گزارش خلاصه کل"},
    {"گزارشات", "گزارشات پيمانکار", "گزارش ريز متره"},
    {"گزارشات", "گزارشات پيمانکار", "گزارش خلاصه متره"},
    {"گزارشات", "گزارشات پيمانکار", "گزارش مالي"},
    {"گزارشات", "گزارشات پيمانکار", "گزارش خلاصه رشته"},
    {"گزارشات", "گزارشات پيمانکار", "گزارش خلاصه کل"},
    {"گزارشات", "گزارش دلخواه"},
    {"گزارشات", "گزارش حمل"},
    {"گزارشات", "تغيير لوگو"},
    {"آناليز"},
    {"تعديل", "پروژه تعديل جديد"},
    {"تعديل", "باز کردن پروژه تعديل"},
    {"تعديل", "تنظيمات پروژه تعديل"},
    {"تعديل", "ورود تعديل"},
    {"تعديل", "گزارش تعديل"},
    {"تعديل", "گزارش ص 1"},
    {"راهنما", "راهنما"},
    {"راهنما", "فهارس"},
    {"راهنما", "آيتم ياب"},
    {"راهنما", "ضريب منطقه ها"},
    {"راهنما", "درباره..."},
    {"بروز رساني"},
};

// Compared exactly against the prompter's messages: this one for Needs::Project commands, the next
// for Needs::TadilProject.
const QString ProjectMessage = QStringLiteral("ابتدا ميبايست يک پروژه ايجاد و يا باز شود");
const QString TadilMessage = QStringLiteral("ابتدا ميبايست يک پروژه تعديل ايجاد و يا باز شود");
// Used only to check that a failing report shows the engine error rather than this text.
const QString ReportNotAvailable = QStringLiteral("اين گزارش در اين نگارش برنامه هنوز آماده نيست.");

// The pages the program asks the desktop to open, recorded instead of opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Local paths of every URL handed to open, in call order.
    QStringList files;
public slots:
    // The slot name must match the method name given to QDesktopServices::setUrlHandler;
    // toLocalFile turns the file URL back into a path.
    void open(const QUrl &url) { files << url.toLocalFile(); }
};

// Removes the settings key built from the running executable's path, so the file menu starts with
// no recent entries.
void clearRecentFiles()
{
    QSettings().remove("\\Software\\" + QCoreApplication::applicationFilePath());
}

// Triggers a command, closing every modal window it shows; returns their class names.
QStringList triggerClosingModals(QAction *action)
{
    // Names of the modal windows that were visible when the timer found them; a window shown twice
    // appears twice.
    QStringList shown;
    // The timer can only tick inside the nested event loop of a modal window. If the command shows
    // none, trigger returns first and the timer is destroyed unfired.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (modal->isVisible())
                shown << modal->objectName();
            // Closed even if not visible, so a hidden modal widget cannot keep the loop blocked.
            modal->close();
        }
    });
    closer.start();
    action->trigger();
    return shown;
}

// A menu as text: captions, "-" for a separator, a sub-menu's caption followed by " >".
QStringList describe(const QList<QAction *> &actions)
{
    // For example, an item "A", a separator and a sub-menu "B" give {"A", "-", "B >"}.
    QStringList lines;
    for (const QAction *a : actions)
        lines << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() + " >" : a->text());
    return lines;
}

// The members are destroyed in reverse order, so the window goes before the data modules it was
// built over. TearDown also resets it explicitly before wiping the recent files, so anything it
// stores while closing is cleared too.
class TFMainTest : public ::testing::Test
{
protected:
    // Supplies file paths for the test: copyOf copies a database under a new name, path names a
    // file there, and shipped names a shipped resource.
    ProgramFolder program;
    // Records the messages the program shows and answers its open and save questions from
    // openAnswers and saveAnswers; an empty answer stands for a cancelled dialog.
    RecordingPrompter prompter;
    TMDM mdm;
    // Never passed to the window, yet the tests read its adjustment datasets directly.
    TTDM tdm;
    std::unique_ptr<TFMain> window;

    void SetUp() override { clearRecentFiles(); }
    void TearDown() override
    {
        window.reset();
        clearRecentFiles();
    }

    // The first call builds the window and all its program windows; later calls return the same
    // one.
    TFMain &main()
    {
        if (!window) {
            window = std::make_unique<TFMain>(mdm);
            ProgramWindows::create(*window);
        }
        return *window;
    }
    // A missing action is reported as a failure naming its path, and callers skip a null so the
    // remaining commands are still checked.
    QAction *command(const QStringList &path)
    {
        QAction *a = main().command(path);
        EXPECT_NE(a, nullptr) << path.join(" > ").toStdString();
        return a;
    }
    // Only direct children that are top-level windows count, so a window owned by another program
    // window is not listed here.
    QStringList visibleWindows()
    {
        QStringList names;
        for (const QWidget *w : main().findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isWindow() && w->isVisible())
                names << w->objectName();
        return names;
    }
    // The status label that is expected to show SoratvaziyatNo of the current statement.
    QString statementLabel() { return main().findChild<QLabel *>("LSoratvaziyatNo")->text(); }
    // The demo project, its statement codes made unlike their numbers (ID * 10 + 7).
    QString demo()
    {
        // With the number set to ID * 10 + 7, IDs 1, 2 and 3 give 17, 27 and 37, so a label
        // showing the ID instead would be caught.
        const QString fn = program.copyOf("Demo.mdb", "demo.mdb");
        EXPECT_TRUE(makeDatabase(fn, {"UPDATE Soratvaziyat SET SoratvaziyatNo = ID * 10 + 7"}));
        return fn;
    }
    QString openDemo()
    {
        // Opened through the session, not the menu, so no file dialog is asked.
        const QString fn = demo();
        EXPECT_TRUE(main().session().OpenFile(fn));
        return fn;
    }
};

TEST_F(TFMainTest, StartsWithNoProjectOnTheYear95PriceListWithEveryWindowInItsOrder)
{
    TFMain &w = main();
    EXPECT_EQ(w.windowTitle(), "Sorvanek 95");
    // Today's date, converted to the Shamsi calendar.
    EXPECT_EQ(w.findChild<QLabel *>("LToday")->text(), TShamsi::MiladiToShamsiKamel(QDate::currentDate()));
    // Guards against both sides of the previous comparison being empty.
    EXPECT_FALSE(w.findChild<QLabel *>("LToday")->text().isEmpty());
    EXPECT_EQ(statementLabel(), "");
    EXPECT_FALSE(w.session().IsProjOpen);
    EXPECT_FALSE(w.session().IsTadilProjOpen);
    EXPECT_TRUE(mdm.ADOConnectionPriceList->isOpen());
    EXPECT_EQ(QFileInfo(mdm.ADOConnectionPriceList->fileName()).fileName(), "95.mdb");

    QStringList created;
    for (QObject *child : w.children())
        if (auto *window = qobject_cast<QWidget *>(child); window && window->isWindow())
            created << window->objectName();
    // QObject::children keeps insertion order, so this fixes the order in which
    // ProgramWindows::create builds the windows.
    EXPECT_EQ(created, (QStringList{"TFahares", "TFRizMetre", "TFProjSettings", "TFItemFinder", "TFAnalysis",
                                    "TFCalculator", "TFTadil", "TFAbout", "TFResources", "TFManategh",
                                    "TFSuratReport", "TFTadilSettings", "TFInternetUpdater", "TForm1", "TFHaml",
                                    "TFAnalChapters", "TFAnalaysisDetail", "TFNewResItem", "TFtadilsuratv",
                                    "TStar", "TFItemDelkhah"}));
    // The chapter default window belongs to the settings window, so that it stays usable
    // beside it while the settings are shown modally.
    EXPECT_NE(w.programWindow("TFProjSettings")->findChild<QWidget *>("TFProjFaharesChaptersCoef"), nullptr);
    EXPECT_TRUE(visibleWindows().isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFMainTest, MenuHoldsTheCommandMapWithItsStoredCaptionsAndSeparators)
{
    TFMain &w = main();
    const QList<QAction *> bar = w.menuBar()->actions();
    EXPECT_EQ(describe(bar), (QStringList{"فايل >", "صورت وضعيت >", "گزارشات >", "آناليز",
                                          "تعديل >", "راهنما >", "بروز رساني"}));
    // Describes the menu of the k-th top-level entry.
    const auto menu = [&](int k) { return describe(bar.value(k)->menu()->actions()); };
    // With no recent files stored, the file menu ends with the separator that would precede them.
    EXPECT_EQ(menu(0), (QStringList{"پروژه جديد", "باز کردن", "ذخيره با نام جديد", "-", "تنظيمات پروژه", "-", "بروز رساني فايل نگارش هاي قبلي", "-", "-"}));
    EXPECT_EQ(menu(1), (QStringList{"انتخاب و ايجاد صورت وضعيت ", "حمل"}));
    const QStringList reports{"گزارش ريز متره", "گزارش خلاصه متره", "گزارش مالي", "گزارش خلاصه رشته", "گزارش خلاصه کل"};
    EXPECT_EQ(menu(2), (reports + QStringList{"-", "گزارشات پيمانکار >", "-", "گزارش دلخواه", "گزارش حمل", "-", "تغيير لوگو"}));
    // Index 6 of the report menu is the contractor sub-menu: five reports at 0–4 and a separator
    // at 5. It repeats the same five reports.
    EXPECT_EQ(describe(bar.value(2)->menu()->actions().value(6)->menu()->actions()), reports);
    EXPECT_EQ(menu(4), (QStringList{"پروژه تعديل جديد", "باز کردن پروژه تعديل", "تنظيمات پروژه تعديل", "-", "ورود تعديل", "-", "گزارش تعديل", "گزارش ص 1"}));
    EXPECT_EQ(menu(5), (QStringList{"راهنما", "-", "فهارس", "آيتم ياب", "ضريب منطقه ها", "-", "درباره..."}));

    // Each command must show exactly its path's last caption, have no shortcut, and have an object
    // name starting with 'N'.
    for (const QStringList &path : EveryCommand) {
        const QAction *a = command(path);
        if (!a)
            continue;
        EXPECT_EQ(a->text(), path.last()) << path.join(" > ").toStdString();
        EXPECT_TRUE(a->shortcut().isEmpty()) << path.join(" > ").toStdString();
        EXPECT_TRUE(a->objectName().startsWith('N')) << path.join(" > ").toStdString();
    }
}

TEST_F(TFMainTest, CommandsNeedingAProjectOnlySayWhatIsMissingBeforeOneIsOpen)
{
    main();
    for (const CheckedCommand &c : CheckedCommands) {
        const std::string name = c.path.join(" > ").toStdString();
        QAction *a = command(c.path);
        if (!a)
            continue;
        // Cleared before each command so its message is counted alone.
        prompter.messages.clear();
        // No window may open: the command must stop at its check.
        EXPECT_TRUE(triggerClosingModals(a).isEmpty()) << name;
        EXPECT_EQ(prompter.messages, QStringList{c.needs == Needs::Project ? ProjectMessage : TadilMessage}) << name;
        EXPECT_TRUE(visibleWindows().isEmpty()) << name;
    }
    // The transport report in particular read nothing of a project.
    EXPECT_FALSE(mdm.AQProjHaml->isActive());
}

TEST_F(TFMainTest, CommandsWithoutAProjectShowTheirWindow)
{
    const struct
    {
        QStringList path;
        QString window;
    } cases[] = {
        {{"صورت وضعيت", "حمل"}, "TFHaml"},
        {{"راهنما", "فهارس"}, "TFahares"},
        {{"راهنما", "آيتم ياب"}, "TFItemFinder"},
        {{"راهنما", "ضريب منطقه ها"}, "TFManategh"},
        {{"راهنما", "درباره..."}, "TFAbout"},
        {{"بروز رساني"}, "TFInternetUpdater"},
    };
    main();
    for (const auto &c : cases) {
        QAction *a = command(c.path);
        if (!a)
            continue;
        // The window is shown modally, so the timer saw and closed it.
        EXPECT_EQ(triggerClosingModals(a), QStringList{c.window}) << c.window.toStdString();
        EXPECT_TRUE(visibleWindows().isEmpty()) << c.window.toStdString();
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFMainTest, WithProjectsOpenTheCheckedCommandsGoOn)
{
    openDemo();
    // Marks an adjustment project as open at a path in the folder, so the adjustment commands pass
    // their check.
    main().session().setTadilOpened(program.path("tadil-project.mdb"));
    const struct
    {
        QStringList path;
        QString window;  // shown modally
        QString message; // or told instead
    } cases[] = {
        {{"فايل", "تنظيمات پروژه"}, "TFProjSettings", {}},
        {{"گزارشات", "گزارش دلخواه"}, "TFSuratReport", {}},
        {{"آناليز"}, "TFAnalysis", {}},
        {{"تعديل", "تنظيمات پروژه تعديل"}, "TFTadilSettings", {}},
        {{"تعديل", "ورود تعديل"}, "TFTadil", {}},
        {{"گزارشات", "گزارش ريز متره"}, "ReportPreview", {}},
        {{"گزارشات", "گزارشات پيمانکار", "گزارش خلاصه کل"}, "ReportPreview", {}},
        {{"گزارشات", "گزارش حمل"}, "ReportPreview", {}},
        {{"تعديل", "گزارش ص 1"}, {}, "ابتدا در «ورود تعديل» صورت وضعيتي را براي تعديل انتخاب کنيد"},
    };
    for (const auto &c : cases) {
        const std::string name = c.path.join(" > ").toStdString();
        QAction *a = command(c.path);
        if (!a)
            continue;
        prompter.messages.clear();
        // An empty window name means no modal window may appear.
        EXPECT_EQ(triggerClosingModals(a), c.window.isEmpty() ? QStringList{} : QStringList{c.window}) << name;
        EXPECT_EQ(prompter.messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << name;
    }
}

TEST_F(TFMainTest, AdjustmentProjectsAreCreatedAndOpenedBesideTheOpenProject)
{
    const QString project = openDemo();
    const QString fn = program.path("adjust.mdb");
    // The answer lacks ".mdb", yet the test expects fn, which has it.
    prompter.saveAnswers = {program.path("adjust")}; // the extension is forced
    EXPECT_TRUE(triggerClosingModals(command({"تعديل", "پروژه تعديل جديد"})).isEmpty());
    EXPECT_TRUE(main().session().IsTadilProjOpen);
    EXPECT_TRUE(main().session().IsProjOpen);
    EXPECT_EQ(mdm.ADOConnectionProject->fileName(), project);
    EXPECT_EQ(main().windowTitle(), " Sorvanek [" + fn + "]");
    // The new file already holds ten Params rows.
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Params"), QStringList{"10"});

    // A file that is not an adjustment project is refused; the one open stays.
    prompter.openAnswers = {project};
    EXPECT_TRUE(triggerClosingModals(command({"تعديل", "باز کردن پروژه تعديل"})).isEmpty());
    // The refusal names the rejected file.
    EXPECT_EQ(prompter.messages, QStringList{"فايل «" + project + "» پروژه تعديل نيست يا باز نشد."});
    EXPECT_TRUE(main().session().IsTadilProjOpen);
    // The earlier adjustment connection is still on fn.
    EXPECT_EQ(tdm.ADOConnectionTadilProj->fileName(), fn);

    // The template is never copied over the open project.
    prompter.messages.clear();
    // Choosing the open project's own path as the new adjustment file must not overwrite it.
    prompter.saveAnswers = {project};
    EXPECT_TRUE(triggerClosingModals(command({"تعديل", "پروژه تعديل جديد"})).isEmpty());
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(main().session().IsProjOpen);
    // The demo project still has its three statements.
    EXPECT_EQ(queryFile(project, "SELECT count(*) FROM Soratvaziyat"), QStringList{"3"});

    // The two reports preview the statement chosen in the adjustment window.
    tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Value = '1394' WHERE Name = 'SalMabna'");
    tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Value = '4' WHERE Name = 'DoreyeMabna'");
    tdm.ATTadilProjParams->refresh();
    Adjustment &adjustment = qobject_cast<TFTadil *>(main().programWindow("TFTadil"))->adjustment();
    // Statements must be taken before one can be chosen; both reports then preview the chosen
    // statement.
    adjustment.takeStatements();
    adjustment.choose(2);
    prompter.messages.clear();
    EXPECT_EQ(triggerClosingModals(command({"تعديل", "گزارش تعديل"})), QStringList{"ReportPreview"});
    EXPECT_EQ(triggerClosingModals(command({"تعديل", "گزارش ص 1"})), QStringList{"ReportPreview"});
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(TFMainTest, StatementsWindowOpensWithoutBlockingOnAllStatements)
{
    openDemo();
    // A filter is left on, so the test shows that the command shows every statement regardless.
    mdm.ATSoratvaziyat->setFilter("(ID = 2) ");
    mdm.ATSoratvaziyat->setFiltered(true);
    EXPECT_TRUE(triggerClosingModals(command({"صورت وضعيت", "انتخاب و ايجاد صورت وضعيت "})).isEmpty());
    // Shown non-modally, so the trigger returns with no modal window closed but the window still
    // visible.
    EXPECT_EQ(visibleWindows(), QStringList{"TFtadilsuratv"});
    EXPECT_FALSE(mdm.ATSoratvaziyat->isFiltered());
    EXPECT_EQ(mdm.ATSoratvaziyat->recordCount(), 3);
    EXPECT_TRUE(prompter.messages.isEmpty());
    // Closed so it does not stay open into the fixture's teardown.
    main().programWindow("TFtadilsuratv")->close();
}

TEST_F(TFMainTest, ChosenStatementOpensTheMeasurementWindowOnItsRows)
{
    openDemo();
    triggerClosingModals(command({"صورت وضعيت", "انتخاب و ايجاد صورت وضعيت "}));
    QWidget *statements = main().programWindow("TFtadilsuratv");
    // moveTo is zero-based here: index 1 selects the second statement and the second place.
    mdm.ATSoratvaziyat->moveTo(1);
    mdm.ATPlaces->moveTo(1);
    QStringList shown;
    int rowsShown = -1;
    QTimer closer;
    closer.setInterval(5);
    // Unlike triggerClosingModals, this counts ATRizMetre while the measurement window is still
    // open, before closing it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            shown << modal->objectName();
            rowsShown = mdm.ATRizMetre->recordCount();
            modal->close();
        }
    });
    // Started before the click, because the click blocks until the modal window closes.
    closer.start();
    statements->findChild<QPushButton *>("Button1")->click();
    EXPECT_EQ(shown, QStringList{"TFRizMetre"});
    EXPECT_EQ(rowsShown, 25) << "statement 2 in place 2";
    EXPECT_TRUE(mdm.AQRizMetre->isActive()) << "closing read the priced view again";
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFMainTest, AFailingCommandShowsTheEngineErrorAndTheProgramGoesOn)
{
    openDemo();
    // Removing the table makes the transport report's query fail inside the engine.
    mdm.ADOConnectionProject->exec("DROP TABLE RizMetre");
    prompter.messages.clear();
    EXPECT_TRUE(triggerClosingModals(command({"گزارشات", "گزارش حمل"})).isEmpty());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_NE(prompter.messages[0], ReportNotAvailable);
    EXPECT_FALSE(prompter.messages[0].isEmpty());
    // The message starts with the explanation for EngineErrorText::Kind::NotAProject and keeps the
    // engine's own text, checked next.
    EXPECT_TRUE(prompter.messages[0].startsWith(EngineErrorText::explanation(EngineErrorText::Kind::NotAProject)))
        << "said in Persian, the engine's words after it: " << prompter.messages[0].toStdString();
    EXPECT_TRUE(prompter.messages[0].contains("no such table"));
    // A later command still shows its window, so the failure left the program usable.
    EXPECT_EQ(triggerClosingModals(command({"راهنما", "درباره..."})), QStringList{"TFAbout"});
}

TEST_F(TFMainTest, FileMenuEndsWithTheStoredRecentFilesMostRecentFirst)
{
    const QString fn = demo();
    // The '&' in "R&D" checks the escaping of menu text.
    const QStringList older{program.path("a.mdb"), program.path("R&D/b.mdb"), program.path("c.mdb"),
                            program.path("d.mdb")};
    for (const QString &name : older)
        ufile::AppendFileOpenNameToReg(name);
    ufile::AppendFileOpenNameToReg(fn);

    const QList<QAction *> actions = main().fileMenu()->actions();
    // The last five actions are the entries; the separator sits just before them.
    const QList<QAction *> entries = actions.mid(actions.size() - 5);
    EXPECT_TRUE(actions.value(actions.size() - 6)->isSeparator());
    const QStringList expected{fn, older[3], older[2], older[1], older[0]};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(entries[k]->data().toString(), expected[k]);
        // Shown left to right, and a '&' in a path makes no mnemonic.
        EXPECT_EQ(QString(entries[k]->text()).replace("&&", "&"), QChar(0x202A) + expected[k] + QChar(0x202C));
    }

    // Opens its file directly; the empty message list shows no dialog or error intervened.
    entries[0]->trigger();
    EXPECT_TRUE(main().session().IsProjOpen);
    EXPECT_EQ(main().session().CurProjFileName, fn);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFMainTest, AFileOpenedDuringTheRunIsStoredButNotAddedToTheMenu)
{
    const QString fn = demo();
    QMenu *file = main().fileMenu();
    const int count = file->actions().size();
    EXPECT_TRUE(file->actions().last()->isSeparator());

    // Consumed by the open dialog that the next command asks.
    prompter.openAnswers << fn;
    triggerClosingModals(command({"فايل", "باز کردن"}));
    EXPECT_TRUE(main().session().IsProjOpen);
    EXPECT_EQ(main().windowTitle(), " Sorvanek [" + fn + "]");
    QStringList stored;
    ufile::GetFileOpenNameFromReg(stored);
    EXPECT_EQ(stored.value(0), fn);
    // The entry is stored first in settings, yet the menu keeps the entries it was built with.
    EXPECT_EQ(file->actions().size(), count);
    EXPECT_TRUE(file->actions().last()->isSeparator());
}

TEST_F(TFMainTest, LogoIsReplacedOnlyByAPictureTheUserChose)
{
    const QString logo = program.path("logo.jpg");
    const QString picture = program.path("new logo.png");
    const QString text = program.path("notes.txt");
    // The current logo, whose bytes must survive a cancel or a refused file.
    QImage(8, 8, QImage::Format_RGB32).save(logo, "JPG");
    QImage red(12, 12, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(picture, "PNG");
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("not a picture");
    t.close();
    // Gives an empty array when the file cannot be opened.
    const auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray original = bytes(logo);

    const struct
    {
        QString answer; // empty: the user cancels
        QByteArray logoAfter;
        int messages;
    } cases[] = {
        {QString(), original, 0},
        {text, original, 1},
        {picture, bytes(picture), 0},
    };
    main();
    for (const auto &c : cases) {
        prompter.messages.clear();
        prompter.openAnswers = QStringList{c.answer};
        triggerClosingModals(command({"گزارشات", "تغيير لوگو"}));
        EXPECT_EQ(bytes(logo), c.logoAfter) << c.answer.toStdString();
        EXPECT_EQ(prompter.messages.size(), c.messages) << c.answer.toStdString();
        // No temporary ".new" file may remain after any case.
        EXPECT_FALSE(QFile::exists(logo + ".new"));
    }
}

TEST_F(TFMainTest, StatusPanelFollowsTheCurrentStatement)
{
    main();
    const QString fn = openDemo();
    EXPECT_EQ(main().windowTitle(), " Sorvanek [" + fn + "]");
    Dataset *statements = mdm.ATSoratvaziyat;
    ASSERT_TRUE(statements->isActive());
    // The label follows the cursor: 17, then 27; filtering to ID 3 gives 37; posting 99 shows 99;
    // closing the dataset empties it.
    statements->first();
    EXPECT_EQ(statementLabel(), "17");
    statements->next();
    EXPECT_EQ(statementLabel(), "27");
    statements->setFilter("(ID = 3) ");
    statements->setFiltered(true);
    EXPECT_EQ(statementLabel(), "37");
    statements->setValue("SoratvaziyatNo", 99);
    EXPECT_EQ(statements->post(), Dataset::PostResult::Posted);
    EXPECT_EQ(statementLabel(), "99");
    statements->close();
    EXPECT_EQ(statementLabel(), "");
}

TEST_F(TFMainTest, HelpOpensThePageOfTheWindowThatAsked)
{
    const QDir shipped(program.shipped("help"));
    ASSERT_TRUE(shipped.exists("index.html"));
    QDir().mkpath(program.path("help"));
    // The shipped pages are copied into the program folder, from which the program is expected to
    // resolve help.
    for (const QString &page : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(page), program.path("help/" + page));
    UrlRecorder opened;
    // File URLs go to the recorder instead of the desktop, until the handler is unset below.
    QDesktopServices::setUrlHandler("file", &opened, "open");

    TFMain &w = main();
    command({"راهنما", "راهنما"})->trigger();
    const auto pressF1 = [](QWidget *target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    };
    // F1 sent to a label inside the main window gives the main window's page, as the expected list
    // shows.
    pressF1(&w);
    pressF1(w.findChild<QLabel *>("LToday"));
    pressF1(w.programWindow("TFHaml"));
    pressF1(w.programWindow("TFtadilsuratv"));
    pressF1(w.programWindow("TFAbout")); // no topic of its own
    QDesktopServices::unsetUrlHandler("file");

    // One page per request, in order: the help command, then each F1 press.
    const QStringList pages{"index.html", "1000.html", "1000.html", "1011.html", "1010.html", "index.html"};
    ASSERT_EQ(opened.files.size(), pages.size());
    for (int k = 0; k < pages.size(); ++k)
        EXPECT_EQ(QFileInfo(opened.files[k]), QFileInfo(program.path("help/" + pages[k]))) << k;
}

TEST_F(TFMainTest, UpgradeCommandUpgradesTheChosenFileWithoutOpeningIt)
{
    const QString fn = program.copyOf("Proj.mdb", "earlier.mdb");
    // Dropping Parent makes the copy look like a file from an earlier version.
    ASSERT_TRUE(makeDatabase(fn, {"ALTER TABLE Places DROP COLUMN Parent"}));
    QAction *upgrade = command({"فايل", "بروز رساني فايل نگارش هاي قبلي"});
    // No answer is queued, so the open dialog counts as cancelled.
    triggerClosingModals(upgrade); // cancelled: nothing happens
    EXPECT_TRUE(prompter.messages.isEmpty());

    prompter.openAnswers << fn;
    EXPECT_TRUE(triggerClosingModals(upgrade).isEmpty());
    EXPECT_EQ(prompter.messages, QStringList{"فايل «" + fn + "» بروز رساني شد."});
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM pragma_table_info('Places') WHERE name = 'Parent'"), QStringList{"1"});
    // Upgrading does not open the file as the project.
    EXPECT_FALSE(main().session().IsProjOpen);
}

TEST_F(TFMainTest, StatementReportsNeedAStatementAndShowTheirPreview)
{
    // This project has no statements, so statement reports must stop with a message.
    ASSERT_TRUE(main().session().OpenFile(program.copyOf("Proj.mdb", "empty.mdb")));
    ASSERT_TRUE(mdm.ATSoratvaziyat->isEmpty());
    prompter.messages.clear();
    EXPECT_TRUE(triggerClosingModals(command({"گزارشات", "گزارش مالي"})).isEmpty());
    EXPECT_EQ(prompter.messages, QStringList{"ابتدا يک صورت وضعيت انتخاب و يا ايجاد شود"});

    // Opening the demo replaces the empty project; with statements present, both reports preview.
    openDemo();
    prompter.messages.clear();
    for (const QStringList &path : {QStringList{"گزارشات", "گزارش خلاصه رشته"},
                                    QStringList{"گزارشات", "گزارشات پيمانکار", "گزارش مالي"}})
        EXPECT_EQ(triggerClosingModals(command(path)), QStringList{"ReportPreview"}) << path.join(" > ").toStdString();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

} // namespace

#include "TFMain_test.moc"
