/*
 * Builds the main window: a menu bar whose commands are looked up by their caption path and run
 * only once their project check passes, a recent-files list, the Shamsi date, and a status-bar
 * label that follows the current statement. Project work goes to the ProjectSession the window
 * owns. The other program windows are children of this window, found by object name and shown
 * modally. Reports are built through TReps and shown in a ReportPreview. Adjustment commands reach
 * the adjustment data module through its instance, which must exist by then.
 */
#include "app/ui/TFMain.h"

#include "adjustment/AdjustmentSummary.h"
#include "adjustment/AdjustmentTable.h"
#include "adjustment/TTDM.h"
#include "adjustment/ui/TFTadil.h"
#include "analysis/ItemAnalysis.h"
#include "measurement/ui/TFtadilsuratv.h"
#include "util/ui/DbGuard.h"

#include "app/ProjectSession.h"
#include "app/ProjectUpgrade.h"
#include "app/ui/HelpHook.h"
#include "app/ui/ProgramIcon.h"
#include "data/TMDM.h"
#include "reports/TReps.h"
#include "reports/render/ReportPreview.h"
#include "util/Prompter.h"
#include "util/TShamsi.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/DataFolder.h"
#include "util/ufile.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// Remembers the first main window made; the QPointer turns null when that window is destroyed, and
// the next one constructed then takes its place.
QPointer<TFMain> firstMainWindow;

const QString ProjectFileFilter = QStringLiteral("Project File|*.mdb|TextFile|*.txt;*.prn;*.dat");
const QString PictureFilter = QStringLiteral("فايل هاي تصوير (*.jpg *.jpeg *.png *.bmp)");

// The key tells apart equal captions in different menus: the report captions under the reports
// menu repeat in its contractor submenu, and their keys differ by that submenu's caption.
QString pathKey(const QStringList &path)
{
    return path.join(QLatin1Char('\n'));
}

// A caption is shown as stored: a '&' in it (a file name may hold one) must not turn
// into a mnemonic.
QString literalText(QString text)
{
    // For example, R&D.mdb becomes R&&D.mdb, which the menu shows as R&D.mdb.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TFMain::TFMain(TMDM &mdm, QWidget *parent)
    : QMainWindow(parent), m_mdm(mdm), m_session(new ProjectSession(mdm, this))
{
    setObjectName(QStringLiteral("TFMain"));
    // Only the first window becomes the one instance() returns; later ones leave it as it is.
    if (!firstMainWindow)
        firstMainWindow = this;
    setWindowIcon(ProgramIcon::icon());
    resize(1000, 640);

    // The order of the steps is the program's: help first, then the menu with the
    // recent files, the date, and last the price list the browser shows before any
    // project is open.
    qApp->installEventFilter(new HelpHook(this));
    // The main window and the widgets inside it take this context; child windows stop their search
    // at themselves.
    HelpHook::setContext(this, 1000);

    buildMenu();
    // This needs m_fileMenu from buildMenu; its entries land after the last separator of that
    // menu.
    SetOpenFns();

    auto *centre = new QWidget(this);
    auto *layout = new QVBoxLayout(centre);
    // The date is converted once, here, from the system date.
    LToday = new QLabel(TShamsi::MiladiToShamsiKamel(QDate::currentDate()), centre);
    LToday->setObjectName(QStringLiteral("LToday"));
    QFont todayFont = LToday->font();
    // With a 10-point font this gives 12.5 points.
    todayFont.setPointSizeF(todayFont.pointSizeF() * 1.25);
    LToday->setFont(todayFont);
    // AlignLeading follows the layout direction, so in the program's right-to-left layout the date
    // sits at the top right.
    layout->addWidget(LToday, 0, Qt::AlignLeading | Qt::AlignTop);
    layout->addStretch();
    auto *icon = new QLabel(centre);
    icon->setPixmap(ProgramIcon::pixmap(128));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto *name = new QLabel(QStringLiteral("Sorvanek"), centre);
    QFont nameFont = name->font();
    // Twice the base size, for example 20 points from 10.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: #0f766e"));
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    setCentralWidget(centre);

    auto *caption = new QLabel(QStringLiteral("شماره صورت وضعيت جاري"), this);
    m_statementNo = new QLabel(this);
    m_statementNo->setObjectName(QStringLiteral("LSoratvaziyatNo"));
    m_statementNo->setMinimumWidth(80);
    m_statementNo->setAlignment(Qt::AlignCenter);
    m_statementNo->setFrameShape(QFrame::Panel);
    m_statementNo->setFrameShadow(QFrame::Sunken);
    caption->setContentsMargins(8, 0, 4, 0);
    statusBar()->addWidget(caption);
    statusBar()->addWidget(m_statementNo);
    statusBar()->setSizeGripEnabled(false);
    // The label is refreshed on open, close, post, row moves, resets and data edits, and the call
    // below fills it before any of these arrives.
    Dataset *statements = m_mdm.ATSoratvaziyat;
    for (auto signal : {&Dataset::opened, &Dataset::closed, &Dataset::posted})
        connect(statements, signal, this, &TFMain::showCurrentStatement);
    connect(statements, &Dataset::currentChanged, this, &TFMain::showCurrentStatement);
    connect(statements, &Dataset::modelReset, this, &TFMain::showCurrentStatement);
    connect(statements, &Dataset::dataChanged, this, &TFMain::showCurrentStatement);
    showCurrentStatement();

    setWindowTitle(m_session->title());
    // Later title changes from the session go straight to the window title.
    connect(m_session, &ProjectSession::titleChanged, this, &QWidget::setWindowTitle);

    m_session->connectDefaultPriceList();
}

TFMain::~TFMain() = default;

TFMain *TFMain::instance()
{
    // Null when no main window exists or the first one was destroyed.
    return firstMainWindow;
}

bool TFMain::CheckIsCloseProj() const
{
    // Callers such as the menu commands stop when this is true.
    return m_session->CheckIsCloseProj();
}

bool TFMain::CheckIsCloseTadilProj() const
{
    return m_session->CheckIsCloseTadilProj();
}

QAction *TFMain::command(const QStringList &path) const
{
    // The path lists captions from the menu bar down, for example the reports menu's caption then
    // a report's caption; an unknown path gives null.
    return m_commands.value(pathKey(path));
}

QWidget *TFMain::programWindow(const QString &className) const
{
    // Only direct children with that object name are searched; the result is null when none
    // exists, and a window parented elsewhere is not found.
    return findChild<QWidget *>(className, Qt::FindDirectChildrenOnly);
}

void TFMain::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The bar's path is empty, so a command placed directly on it, like the analysis command, has
    // its caption alone as key.
    m_menuPaths.insert(bar, {});

    m_fileMenu = addMenu(bar, QStringLiteral("فايل"));
    addCommand(m_fileMenu, QStringLiteral("پروژه جديد"), Needs::Nothing, [this] { newProject(); });
    addCommand(m_fileMenu, QStringLiteral("باز کردن"), Needs::Nothing, [this] { openProject(); });
    addCommand(m_fileMenu, QStringLiteral("ذخيره با نام جديد"), Needs::Nothing, [this] { m_session->SaveAs(); });
    m_fileMenu->addSeparator();
    addCommand(m_fileMenu, QStringLiteral("تنظيمات پروژه"), Needs::Project,
               [this] { showModal(QStringLiteral("TFProjSettings")); });
    m_fileMenu->addSeparator();
    // A fresh upgrader is made for each run; it holds the model and the session only while it
    // works.
    addCommand(m_fileMenu, QStringLiteral("بروز رساني فايل نگارش هاي قبلي"), Needs::Nothing, [this] { ProjectUpgrade(m_mdm, *m_session).run(); });
    m_fileMenu->addSeparator();
    m_fileMenu->addSeparator(); // the recent files follow this one

    QMenu *statements = addMenu(bar, QStringLiteral("صورت وضعيت"));
    addCommand(statements, QStringLiteral("انتخاب و ايجاد صورت وضعيت "), Needs::Nothing, [this] { showStatements(); });
    addCommand(statements, QStringLiteral("حمل"), Needs::Nothing, [this] { showModal(QStringLiteral("TFHaml")); });

    QMenu *reports = addMenu(bar, QStringLiteral("گزارشات"));
    // Returns a command bound to one template name; the literal outlives every lambda that keeps
    // its pointer.
    const auto report = [this](const char *templateName) {
        return [this, templateName] { showReport(QString::fromLatin1(templateName)); };
    };
    addCommand(reports, QStringLiteral("گزارش ريز متره"), Needs::Project, report("frxrizmetre"));
    addCommand(reports, QStringLiteral("گزارش خلاصه متره"), Needs::Project, report("frxkholaseyemetre"));
    addCommand(reports, QStringLiteral("گزارش مالي"), Needs::Project, report("frxmali"));
    addCommand(reports, QStringLiteral("گزارش خلاصه رشته"), Needs::Project, report("frxkholasereshte"));
    addCommand(reports, QStringLiteral("گزارش خلاصه کل"), Needs::Project, report("frxkholasekol"));
    reports->addSeparator();
    QMenu *contractor = addMenu(reports, QStringLiteral("گزارشات پيمانکار"));
    addCommand(contractor, QStringLiteral("گزارش ريز متره"), Needs::Project, report("frxrizmetreP"));
    addCommand(contractor, QStringLiteral("گزارش خلاصه متره"), Needs::Project, report("frxkholaseyemetreP"));
    addCommand(contractor, QStringLiteral("گزارش مالي"), Needs::Project, report("frxmaliP"));
    addCommand(contractor, QStringLiteral("گزارش خلاصه رشته"), Needs::Project, report("frxkholasereshteP"));
    addCommand(contractor, QStringLiteral("گزارش خلاصه کل"), Needs::Project, report("frxkholasekolP"));
    reports->addSeparator();
    addCommand(reports, QStringLiteral("گزارش دلخواه"), Needs::Project,
               [this] { showModal(QStringLiteral("TFSuratReport")); });
    addCommand(reports, QStringLiteral("گزارش حمل"), Needs::Project, report("frxHaml"));
    reports->addSeparator();
    addCommand(reports, QStringLiteral("تغيير لوگو"), Needs::Nothing, [this] { changeLogo(); });

    // A command placed straight on the menu bar fires on click, without a drop-down.
    addCommand(bar, QStringLiteral("آناليز"), Needs::Project, [this] {
        // The resource rows view shows the current analysed item's rows only.
        ItemAnalysis(m_mdm).resetResourceRows();
        showModal(QStringLiteral("TFAnalysis"));
    });

    QMenu *adjustment = addMenu(bar, QStringLiteral("تعديل"));
    addCommand(adjustment, QStringLiteral("پروژه تعديل جديد"), Needs::Nothing, [this] { newTadilProject(); });
    addCommand(adjustment, QStringLiteral("باز کردن پروژه تعديل"), Needs::Nothing, [this] { openTadilProject(); });
    addCommand(adjustment, QStringLiteral("تنظيمات پروژه تعديل"), Needs::TadilProject,
               [this] { showModal(QStringLiteral("TFTadilSettings")); });
    adjustment->addSeparator();
    addCommand(adjustment, QStringLiteral("ورود تعديل"), Needs::TadilProject, [this] {
        // The statements dataset's filter is switched off before the adjustment window opens.
        m_mdm.ATSoratvaziyat->setFiltered(false);
        showModal(QStringLiteral("TFTadil"));
    });
    adjustment->addSeparator();
    addCommand(adjustment, QStringLiteral("گزارش تعديل"), Needs::TadilProject,
               [this] { showAdjustmentReport(AdjustmentTable::TemplateName); });
    addCommand(adjustment, QStringLiteral("گزارش ص 1"), Needs::TadilProject,
               [this] { showAdjustmentReport(AdjustmentSummary::TemplateName); });

    QMenu *help = addMenu(bar, QStringLiteral("راهنما"));
    addCommand(help, QStringLiteral("راهنما"), Needs::Nothing, [] { HelpHook::showIndex(); });
    help->addSeparator();
    addCommand(help, QStringLiteral("فهارس"), Needs::Nothing, [this] { showModal(QStringLiteral("TFahares")); });
    addCommand(help, QStringLiteral("آيتم ياب"), Needs::Nothing, [this] { showModal(QStringLiteral("TFItemFinder")); });
    addCommand(help, QStringLiteral("ضريب منطقه ها"), Needs::Nothing, [this] { showModal(QStringLiteral("TFManategh")); });
    help->addSeparator();
    addCommand(help, QStringLiteral("درباره..."), Needs::Nothing, [this] { showModal(QStringLiteral("TFAbout")); });

    addCommand(bar, QStringLiteral("بروز رساني"), Needs::Nothing,
               [this] { showModal(QStringLiteral("TFInternetUpdater")); });
}

QMenu *TFMain::addMenu(QWidget *parentMenu, const QString &caption)
{
    auto *menu = new QMenu(literalText(caption), parentMenu);
    // One counter, shared with addCommand, numbers menus and commands in creation order, so each
    // object name is distinct.
    menu->menuAction()->setObjectName(QStringLiteral("N%1").arg(++m_menuNumber));
    parentMenu->addAction(menu->menuAction());
    // A submenu's path is its parent's path plus its own caption; the parent must already be
    // recorded, or the path starts empty.
    m_menuPaths.insert(menu, m_menuPaths.value(parentMenu) << caption);
    return menu;
}

QAction *TFMain::addCommand(QWidget *menu, const QString &caption, Needs needs, std::function<void()> run)
{
    auto *action = new QAction(literalText(caption), menu);
    action->setObjectName(QStringLiteral("N%1").arg(++m_menuNumber));
    // The project checks run each time the command fires, not when it is built, since a project
    // can open or close in between.
    connect(action, &QAction::triggered, this, [this, needs, run = std::move(run)] {
        // run is held by value in the connection, so the inner lambda that captures by reference
        // only lives for this call.
        runGuarded([&] {
            if (needs == Needs::Project && m_session->CheckIsCloseProj())
                return;
            if (needs == Needs::TadilProject && m_session->CheckIsCloseTadilProj())
                return;
            run();
        });
    });
    menu->addAction(action);
    // A second command with the same path would replace the first one in the lookup.
    m_commands.insert(pathKey(m_menuPaths.value(menu) << caption), action);
    return action;
}

void TFMain::runGuarded(const std::function<void()> &command)
{
    // Every menu command and every recent-file entry runs through this one guard.
    DbGuard::run(command);
}

void TFMain::SetOpenFns()
{
    // Built once: a file opened during the run is stored at once but shows here only
    // from the next start.
    QStringList names;
    ufile::GetFileOpenNameFromReg(names);
    for (const QString &fn : names) {
        // A path reads left to right even in a right-to-left menu.
        auto *entry = new QAction(QChar(0x202A) + literalText(fn) + QChar(0x202C), m_fileMenu);
        entry->setData(fn);
        // The path is captured per entry, so each item opens its own file.
        connect(entry, &QAction::triggered, this, [this, fn] { runGuarded([&] { MenuOpenClick(fn); }); });
        m_fileMenu->addAction(entry);
    }
}

void TFMain::MenuOpenClick(const QString &fileName)
{
    m_session->OpenFile(fileName);
}

void TFMain::newProject()
{
    // The settings open only when the session reports that a new project was made.
    if (m_session->NewProject())
        showModal(QStringLiteral("TFProjSettings"));
}

void TFMain::openProject()
{
    const QString fn = Prompter::instance().openFileName(QStringLiteral("باز کردن"), ProjectFileFilter);
    // An empty name means the chooser was cancelled.
    if (!fn.isEmpty())
        m_session->OpenFile(fn);
}

namespace {

// Throws when main did not create the module before the window's commands run.
TTDM &adjustmentModule()
{
    TTDM *tdm = TTDM::instance();
    if (!tdm)
        throw std::logic_error("the adjustment data module was not created");
    return *tdm;
}

} // namespace

void TFMain::newTadilProject()
{
    QString fn = Prompter::instance().saveFileName(QStringLiteral("پروژه تعديل جديد"), QStringLiteral("*.mdb"));
    if (fn.isEmpty())
        return;
    // This is the chosen name with its last extension swapped for .mdb: C:/w/job.txt gives
    // C:/w/job.mdb, and C:/w/a.b.txt gives C:/w/a.b.mdb.
    const QFileInfo target(QFileInfo(fn).dir().filePath(QFileInfo(fn).completeBaseName() + QStringLiteral(".mdb")));
    // The template must never be copied over the project file in use.
    if (m_mdm.ADOConnectionProject->isOpen() && QFileInfo(m_mdm.ADOConnectionProject->fileName()) == target) {
        Prompter::instance().message(QStringLiteral("فايل «%1» پروژه باز است؛ نام ديگري انتخاب کنيد.").arg(target.filePath()));
        return;
    }
    TTDM &tdm = adjustmentModule();
    // Taken before the new file opens, so a failure can return to it.
    const QString previous = tdm.isOpen() ? tdm.ADOConnectionTadilProj->fileName() : QString();
    const bool opened = tdm.NewTadilFile(fn);
    tadilOpened(opened, fn, previous);
}

void TFMain::openTadilProject()
{
    const QString fn = Prompter::instance().openFileName(QStringLiteral("باز کردن پروژه تعديل"), ProjectFileFilter);
    if (fn.isEmpty())
        return;
    TTDM &tdm = adjustmentModule();
    const QString previous = tdm.isOpen() ? tdm.ADOConnectionTadilProj->fileName() : QString();
    tadilOpened(tdm.OpenTadilFile(fn), fn, previous);
}

void TFMain::tadilOpened(bool opened, const QString &fn, const QString &previous)
{
    // On success the session records the new adjustment project and nothing more happens.
    if (opened) {
        m_session->setTadilOpened(fn);
        return;
    }
    // The adjustment project open before stays the working one.
    if (previous.isEmpty() || !adjustmentModule().OpenTadilFile(previous))
        m_session->IsTadilProjOpen = false;
    // The message follows every failure, even when the previous project came back.
    Prompter::instance().message(QStringLiteral("فايل «%1» پروژه تعديل نيست يا باز نشد.").arg(fn));
}

void TFMain::showStatements()
{
    // Nothing opens when the session's project check stops it.
    if (m_session->CheckIsCloseProj())
        return;
    auto *window = qobject_cast<TFtadilsuratv *>(programWindow(QStringLiteral("TFtadilsuratv")));
    if (!window)
        throw std::logic_error("TFtadilsuratv was not created");
    // Lists every statement and, for a lone statement without a kind, opens its editing.
    window->showFromMenu();
}

void TFMain::showModal(const QString &className)
{
    // A window with that name that is of another type, or no window at all, counts as not created;
    // exec blocks until the dialog closes.
    auto *dialog = qobject_cast<QDialog *>(programWindow(className));
    if (!dialog)
        throw std::logic_error(className.toStdString() + " was not created");
    dialog->exec();
}

TReps &TFMain::reps()
{
    // Created in the start-up order with the other windows; a main window on its own
    // makes its own.
    TReps *reps = TReps::instance();
    // A report module made here is parented to this window.
    return reps ? *reps : *new TReps(this);
}

void TFMain::showReport(const QString &templateName)
{
    // Null for a template not listed in the report module.
    const TReps::Entry *entry = TReps::find(templateName);
    if (!entry) {
        // A report that is not part of this version says so rather than show nothing.
        Prompter::instance().message(QStringLiteral("اين گزارش در اين نگارش برنامه هنوز آماده نيست."));
        return;
    }
    // The adjustment module may be absent here; the filter starts empty.
    ReportContext context{&m_mdm, TTDM::instance(), {}};
    if (entry->filtered) {
        Dataset &statements = *m_mdm.ATSoratvaziyat;
        // Filtered reports need an open statements dataset that has rows and a current row.
        if (!statements.isActive() || statements.currentIndex() < 0 || statements.isEmpty()) {
            Prompter::instance().message(QStringLiteral("ابتدا يک صورت وضعيت انتخاب و يا ايجاد شود"));
            return;
        }
        // The report module turns the current statement's ID into the row filter.
        context.filter = reps().menuFilter(statements.asInt(QStringLiteral("ID")));
    }
    // A damaged project is still previewed, after the warning.
    if (m_session->isDamagedView())
        Prompter::instance().message(QStringLiteral("اين پروژه از فايلي آسيب ديده و فقط براي ديدن باز شده است؛ رديفها و جمعهاي"
                                                    " اين گزارش ممکن است کامل نباشد و مبالغ پروژه نيست."));
    previewReport(templateName, context);
}

void TFMain::previewReport(const QString &templateName, const ReportContext &context)
{
    const std::optional<ReportOutput> output = TReps::build(templateName, context);
    if (!output)
        return; // the report has told the user why
    ReportPreview preview(*output, this);
    preview.exec();
}

void TFMain::showAdjustmentReport(const QString &templateName)
{
    // The adjustment window is looked up like the modal windows and must exist.
    auto *window = qobject_cast<TFTadil *>(programWindow(QStringLiteral("TFTadil")));
    if (!window)
        throw std::logic_error("TFTadil was not created");
    // The reports cover the statement the adjustment window computed.
    const Adjustment &adjustment = window->adjustment();
    if (!adjustment.isChosen()) {
        Prompter::instance().message(QStringLiteral("ابتدا در «ورود تعديل» صورت وضعيتي را براي تعديل انتخاب کنيد"));
        return;
    }
    ReportContext context{&m_mdm, &adjustmentModule(), {}};
    // The report context carries the computed statement's ID; no row filter is set.
    context.adjustmentStatementId = adjustment.CurntID1;
    previewReport(templateName, context);
}

void TFMain::notInThisVersion()
{
    Prompter::instance().message(QStringLiteral("اين فرمان در اين نگارش برنامه هنوز آماده نيست."));
}

void TFMain::changeLogo()
{
    const QString chosen = Prompter::instance().openFileName(QStringLiteral("تغيير لوگو"), PictureFilter);
    if (chosen.isEmpty())
        return;
    // canRead checks the file's contents against the image formats Qt can read, so a renamed
    // non-image is refused.
    if (!QImageReader(chosen).canRead()) {
        Prompter::instance().message(QStringLiteral("فايل «%1» تصوير نيست؛ لوگو تغيير نکرد.").arg(chosen));
        return;
    }
    // Copied beside the old logo first, so a failed copy leaves the reports their logo.
    const QString logo = DataFolder::logoPath();
    const QString incoming = logo + QStringLiteral(".new");
    // A leftover .new file from an earlier attempt would make QFile::copy fail, since it never
    // overwrites.
    QFile::remove(incoming);
    // QFile::rename also refuses to overwrite, so the old logo is removed just before it.
    if (!QFile::copy(chosen, incoming) || (QFile::exists(logo) && !QFile::remove(logo))
        || !QFile::rename(incoming, logo)) {
        // Any failed step clears the partial copy.
        QFile::remove(incoming);
        Prompter::instance().message(QStringLiteral("فايل «%1» به جاي لوگو کپي نشد؛ لوگوي قبلي تغيير نکرد.").arg(chosen));
    }
}

void TFMain::showCurrentStatement()
{
    const Dataset *statements = m_mdm.ATSoratvaziyat;
    // Without an active dataset or a current row the label is cleared.
    const bool onRow = statements->isActive() && statements->currentIndex() >= 0;
    m_statementNo->setText(onRow ? statements->asString(QStringLiteral("SoratvaziyatNo")) : QString());
}
