/*
 * Tracks which project and which adjusted project are open, and carries out every open. A file is
 * first checked by ProjectFileCheck without being opened for writing. openSteps then opens the
 * project connection, settles the price-list year, connects the price-list and static databases,
 * registers with the other users of that price list and merges the star items, all under one time
 * bound. If any step fails, OpenFile restores the Placement it captured beforehand: it reopens the
 * previous project on its year, or falls back to having no project. NewProject copies the template
 * into place and opens it through OpenFile. The title follows the file last opened and marks a
 * damaged read-only view.
 */
#include "app/ProjectSession.h"

#include "app/ProjectFileCheck.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/EngineErrorText.h"
#include "util/db/PriceListYear.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/uAdo.h"
#include "util/ufile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString PriceListPassword = QStringLiteral("qoz274");

// The project tables the program reads: those of the data module's project datasets.
QStringList projectTables(TMDM &mdm)
{
    // Only TableDataset children that use the project connection count. Their table names are the
    // ones the file check requires and compares against the template.
    QStringList tables;
    for (QObject *child : mdm.children())
        if (auto *t = qobject_cast<TableDataset *>(child); t && t->connection() == mdm.ADOConnectionProject)
            tables << t->tableName();
    return tables;
}

// Every read of an open is bounded in time; the bound holds on the three connections
// for the guard's lifetime and starts again after the user was asked something.
class OpenBound
{
public:
    // The deadline starts as soon as the guard is made. The destructor clears it on every exit
    // from openSteps, including a thrown DbError, so reads made later are not bounded.
    OpenBound(TMDM &mdm, qint64 msecs) : m_mdm(mdm), m_msecs(msecs) { restart(); }
    ~OpenBound()
    {
        for (DbConnection *c : connections())
            c->clearDeadline();
    }
    void restart()
    {
        for (DbConnection *c : connections())
            c->setDeadline(m_msecs);
    }

private:
    QList<DbConnection *> connections() const
    {
        return {m_mdm.ADOConnectionProject, m_mdm.ADOConnectionPriceList, m_mdm.ADOConnectionStatic};
    }
    TMDM &m_mdm;
    qint64 m_msecs;
};

} // namespace

ProjectSession::ProjectSession(TMDM &mdm, QObject *parent) : QObject(parent), m_mdm(mdm) {}

QString ProjectSession::title() const
{
    if (m_titleFile.isEmpty())
        return QStringLiteral("Sorvanek 95");
    // The damaged note appears only while the title file is the project file. When the title shows
    // the adjusted project, it has no note.
    if (m_damagedView && m_titleFile == CurProjFileName)
        return QStringLiteral(" Sorvanek [") + m_titleFile + QStringLiteral("] - فايل آسيب ديده، فقط خواندني؛ جمعها کامل نيست");
    return QStringLiteral(" Sorvanek [") + m_titleFile + QLatin1Char(']');
}

void ProjectSession::setTitleFile(const QString &fn)
{
    m_titleFile = fn;
    emit titleChanged(title());
}

// A true result means no project is open and the user has been told. Callers stop on true.
bool ProjectSession::CheckIsCloseProj() const
{
    if (IsProjOpen)
        return false;
    Prompter::instance().message(QStringLiteral("ابتدا ميبايست يک پروژه ايجاد و يا باز شود"));
    return true;
}

bool ProjectSession::CheckIsCloseTadilProj() const
{
    if (IsTadilProjOpen)
        return false;
    Prompter::instance().message(QStringLiteral("ابتدا ميبايست يک پروژه تعديل ايجاد و يا باز شود"));
    return true;
}

void ProjectSession::connectDefaultPriceList()
{
    uAdo::ConnectToDbAccessAndActiveTables(m_mdm.ADOConnectionPriceList,
                                           PriceListYear::file(PriceListYear::fallback(QStringLiteral("95"))), &m_mdm,
                                           PriceListPassword);
}

void ProjectSession::setTadilOpened(const QString &fn)
{
    IsTadilProjOpen = true;
    CurTadilFileName = fn;
    setTitleFile(fn);
}

// projectOpen needs both the flag and a connection that is really open. A project whose connection
// closed underneath is therefore not reopened by restore.
ProjectSession::Placement ProjectSession::placement() const
{
    Placement p;
    p.projectOpen = IsProjOpen && m_mdm.ADOConnectionProject->isOpen();
    p.projectFile = CurProjFileName;
    p.readOnly = m_mdm.ADOConnectionProject->isReadOnly();
    p.year = m_mdm.queryYear();
    p.priceListFile = m_mdm.ADOConnectionPriceList->fileName();
    p.staticFile = m_mdm.ADOConnectionStatic->fileName();
    return p;
}

bool ProjectSession::mayOpen(const QString &fn, bool &readOnly)
{
    const ProjectFileCheck check(projectTables(m_mdm), ufile::progPath(QStringLiteral("DB/Proj.mdb")));
    const ProjectFileCheck::Result result = check.run(fn, m_openTimeLimit);
    // readOnly is reset at the start, so a sound file opens for writing and only the damaged
    // branch below can set it.
    readOnly = false;
    switch (result.verdict) {
    case ProjectFileCheck::Verdict::Sound:
        return true;
    case ProjectFileCheck::Verdict::Refused:
        Prompter::instance().message(result.reason);
        return false;
    case ProjectFileCheck::Verdict::Damaged:
        break;
    }
    const int answer = Prompter::instance().showDlg(
        QStringLiteral("فايل «%1» آسيب ديده است؛ بخشي از رديفها ممکن است خوانده نشود و جمعها و مبالغ آن کامل نيست.\n"
                       "ميتوانيد فايل را فقط براي ديدن (فقط خواندني) باز کنيد و اطلاعات آن را با نسخه پشتيبان مقايسه کنيد؛"
                       " در اين حالت هيچ تغييري ذخيره نميشود.\n%2")
            .arg(fn, result.reason),
        QStringLiteral("انصراف"), QStringLiteral("باز کردن فقط خواندني"), QString(), QStringLiteral("فايل آسيب ديده"), QString());
    // Only answer 1, the read-only button, opens the file. Cancel and closing the dialog both
    // refuse it.
    readOnly = answer == 1;
    return readOnly;
}

ProjectSession::Failure ProjectSession::openSteps(const QString &fn, bool readOnly, const QString &knownYear,
                                                  QString &year, QString &detail)
{
    OpenBound bound(m_mdm, m_openTimeLimit);
    m_yearNotice.clear();
    // The measurement query is closed before the project connection is reopened under it.
    m_mdm.AQRizMetre->close();

    // The project connection's queries read the price list of the year, which is known
    // only further on; they are opened once, at that point.
    DbConnection *project = m_mdm.ADOConnectionProject;
    project->open(fn, readOnly ? DbConnection::Mode::ReadOnly : DbConnection::Mode::ReadWrite);
    // Tables are activated before the open is checked. When the open failed, the caller's restore
    // puts the earlier connections back.
    uAdo::ActiveTables(project, &m_mdm, true);
    if (!project->isOpen()) {
        detail = project->openError();
        return Failure::NotADatabase;
    }
    // Rows numbered 0 take their id as their number. This is only done on a writable open, since a
    // damaged view must stay unchanged.
    if (!readOnly)
        project->exec(QStringLiteral("update rizmetre set row = id where row = 0"));
    if (!m_mdm.ATProjParams->isActive())
        m_mdm.ATProjParams->open();

    // With no known year, the year starts as the entering value or 95 and is passed to
    // GetProjParam with SaleFehrestBaha. That call may wait on the user, so the time bound starts
    // again after it. On a restore, the year the project was on before is used instead.
    if (knownYear.isEmpty()) {
        year = Entering_SaleFehrest.trimmed().isEmpty() ? QStringLiteral("95") : Entering_SaleFehrest.trimmed();
        m_mdm.GetProjParam(QStringLiteral("SaleFehrestBaha"), QString(), year);
        bound.restart(); // the user may have been told something meanwhile
    } else {
        year = knownYear;
    }
    // The year is normalized before its existence is checked, so the check and the file path both
    // see the same form.
    year = PriceListYear::normalized(year);
    if (!PriceListYear::exists(year)) {
        // The year is refused, never made part of a path; the project opens on the year
        // it would open on without one, so the user can put it right in the settings.
        const QString fallback = PriceListYear::fallback(PriceListYear::normalized(Entering_SaleFehrest));
        // An empty fallback means there is no price list at all. The open fails with the requested
        // year as its detail.
        if (fallback.isEmpty()) {
            detail = year;
            return Failure::NoPriceList;
        }
        // The notice is only stored here. OpenFile shows it after the open has succeeded, and a
        // restore never shows it.
        m_yearNotice = QStringLiteral("سال فهرست بهاي اين پروژه («%1») در برنامه موجود نيست؛ پروژه با فهرست بهاي سال %2 باز شد."
                                      " سال فهرست بها را در «تنظيمات پروژه» به يکي از سالهاي موجود تغيير دهيد: %3")
                           .arg(PriceListYear::shown(year), fallback, PriceListYear::availableText());
        year = fallback;
    }

    uAdo::ConnectToDbAccessAndActiveTables(m_mdm.ADOConnectionPriceList, PriceListYear::file(year), &m_mdm,
                                           PriceListPassword);
    if (!m_mdm.ADOConnectionPriceList->isOpen()) {
        detail = year;
        return Failure::NoPriceList;
    }
    // The queries are pointed at the year before being reopened. Reopening each one makes it read
    // the new price list, and a failure throws out of openSteps.
    m_mdm.pointQueriesToYear(year);
    for (QueryDataset *q : m_mdm.crossDatabaseQueries()) {
        q->close();
        q->open(); // a year whose database cannot be read ends the open here
    }
    uAdo::ConnectToDbAccess(m_mdm.ADOConnectionStatic, ufile::progPath(QStringLiteral("DB/Static.mdb")));
    uAdo::ActiveTables(m_mdm.ADOConnectionStatic, &m_mdm, true);

    // join records this project against the price-list file. otherProjects then names the projects
    // other running instances hold on that same file.
    m_users.join(m_mdm.ADOConnectionPriceList->fileName(), fn);
    const QStringList others = m_users.otherProjects();
    if (!others.isEmpty()) {
        Prompter::instance().message(
            QStringLiteral("برنامه ديگري که هم اکنون باز است پروژه «%1» را با همين فهرست بها (سال %2) باز کرده است."
                           " اقلام ستاره دار هر دو پروژه در همين يک فهرست بها نگه داشته ميشود: اين برنامه پيش از هر گزارش"
                           " و هر ذخيره رديف ستاره دار، اقلام ستاره دار پروژه خود را دوباره در فهرست بها قرار ميدهد.")
                .arg(others.join(QStringLiteral("»، «")), year));
        bound.restart();
    }
    // Star items are merged last, once the price list, the queries and the shared-use registration
    // are all in place.
    m_mdm.mergeStarItems();
    return Failure::None;
}

bool ProjectSession::OpenFile(const QString &fn)
{
    // The Placement is captured before anything changes, so a failed open can return to exactly
    // that state.
    const Placement before = placement();
    QDir::setCurrent(ufile::ProgDir());
    // The name is recorded before the check, so a file that is then refused is still recorded.
    ufile::AppendFileOpenNameToReg(fn);
    bool readOnly = false;
    if (!mayOpen(fn, readOnly))
        return false; // nothing was touched

    QString year;
    QString detail;
    // Failure starts as Other, so when a DbError is thrown the engine text reaches the default
    // message branch.
    Failure failure = Failure::Other;
    try {
        failure = openSteps(fn, readOnly, QString(), year, detail);
    } catch (const DbError &e) {
        detail = e.text();
    }
    // The open flags and the file name are set only after every step has succeeded, and the year
    // notice is shown only after the title.
    if (failure == Failure::None) {
        IsProjOpen = true;
        CurProjFileName = fn;
        m_damagedView = readOnly;
        setTitleFile(fn);
        if (!m_yearNotice.isEmpty())
            Prompter::instance().message(m_yearNotice);
        emit projectOpened(fn);
        return true;
    }

    // The earlier state is restored before the message is shown, so the user reads it over the
    // project they had before.
    restore(before);
    QString message;
    switch (failure) {
    case Failure::NotADatabase:
        message = QStringLiteral("فايل «%1» باز نشد: %2").arg(fn, EngineErrorText::persian(detail));
        break;
    case Failure::NoPriceList:
        message = QStringLiteral("هيچ فهرست بهايي در پوشه DB برنامه موجود نيست؛ پروژه باز نشد.");
        break;
    // NotADatabase and a thrown error produce the same message, each with the engine text
    // translated through EngineErrorText.
    default:
        message = QStringLiteral("فايل «%1» باز نشد: %2").arg(fn, EngineErrorText::persian(detail));
        break;
    }
    Prompter::instance().message(message);
    return false;
}

void ProjectSession::restore(const Placement &before)
{
    if (before.projectOpen) {
        // The project open before is opened again on the year it was on, which also
        // brings its star items back into the price list.
        QString year;
        QString detail;
        try {
            // The earlier project is reopened with its earlier read-only mode and year, and it is
            // not checked again.
            if (openSteps(before.projectFile, before.readOnly, before.year, year, detail) == Failure::None) {
                IsProjOpen = true;
                CurProjFileName = before.projectFile;
                m_damagedView = before.readOnly;
                setTitleFile(before.projectFile);
                return;
            }
        } catch (const DbError &) {
            // It cannot be had back (gone or changed meanwhile): no project is open then.
        }
    }
    fallBackToNoProject(before);
}

void ProjectSession::fallBackToNoProject(const Placement &before)
{
    // Nothing of the failed file stays reachable; the price list and the static lists go
    // back to the files they were on.
    m_mdm.AQRizMetre->close();
    m_mdm.ADOConnectionProject->close();
    uAdo::ActiveTables(m_mdm.ADOConnectionProject, &m_mdm);
    IsProjOpen = false;
    m_damagedView = false;
    CurProjFileName.clear();
    m_users.leave();
    // The price list is reconnected only if it moved or closed. An empty earlier file means the
    // default year's list.
    if (m_mdm.ADOConnectionPriceList->fileName() != before.priceListFile || !m_mdm.ADOConnectionPriceList->isOpen()) {
        if (before.priceListFile.isEmpty())
            connectDefaultPriceList();
        else
            uAdo::ConnectToDbAccessAndActiveTables(m_mdm.ADOConnectionPriceList, before.priceListFile, &m_mdm,
                                                   PriceListPassword);
    }
    // The queries go back to the earlier year only when one was recorded.
    if (!before.year.isEmpty())
        m_mdm.pointQueriesToYear(before.year);
    // The static database is reopened, or closed, only when its file changed. Its tables are then
    // activated again.
    if (m_mdm.ADOConnectionStatic->fileName() != before.staticFile) {
        if (before.staticFile.isEmpty())
            m_mdm.ADOConnectionStatic->close();
        else
            m_mdm.ADOConnectionStatic->open(before.staticFile);
        uAdo::ActiveTables(m_mdm.ADOConnectionStatic, &m_mdm, true);
    }
    // With no project left, the title shows the adjusted project if one is open, and otherwise the
    // default title.
    setTitleFile(IsTadilProjOpen ? CurTadilFileName : QString());
}

bool ProjectSession::NewProject()
{
    Prompter &ask = Prompter::instance();
    QString fn;
    for (;;) {
        const QString chosen = ask.saveFileName(QStringLiteral(" پروژه جديد "), QStringLiteral("Project File (*.mdb)"));
        if (chosen.isEmpty())
            return false;
        const QFileInfo info(chosen);
        // The name always ends in .mdb: for example, a/x.tar.gz becomes a/x.tar.mdb.
        fn = info.dir().filePath(info.completeBaseName() + QStringLiteral(".mdb"));
        if (!QFileInfo::exists(fn))
            break;
        const int answer = ask.showDlg(QStringLiteral("فايلي با اين نام موجود است رونويسي باعث از بين رفتن اطلاعات فايل مذکور ميشود."), QStringLiteral("انصراف"),
                                       QStringLiteral("انتخاب نام جديد"), QStringLiteral("رونويسي "),
                                       QStringLiteral("اخطار"), QString());
        // Answer 1 asks for a new name and loops again. Answer 2 overwrites. Any other answer
        // cancels.
        if (answer == 1)
            continue;
        if (answer != 2)
            return false;
        break;
    }
    // The template is copied beside fn first; an existing file is replaced only by a
    // complete copy, so a missing or unreadable template costs the user nothing.
    QString error;
    const bool made = ufile::copyReplacing(ufile::progPath(QStringLiteral("DB/Proj.mdb")), fn, [&] {
        // Replacing the file that is open: let go of it first, or the engine keeps
        // writing into the file being replaced.
        if (m_mdm.ADOConnectionProject->isOpen()
            && QFileInfo(m_mdm.ADOConnectionProject->fileName()) == QFileInfo(fn)) {
            m_mdm.ADOConnectionProject->close();
            uAdo::ActiveTables(m_mdm.ADOConnectionProject, &m_mdm);
            // The flag is cleared here, so the Placement that OpenFile captures next does not try
            // to reopen the replaced file.
            IsProjOpen = false;
        }
        ufile::removeJournals(fn);
    }, &error);
    if (!made) {
        ask.message(QStringLiteral("پروژه جديد ساخته نشد: %1").arg(error));
        return false;
    }
    // A copied file keeps the template's permissions, which may not let the owner write. Without
    // write permission the new project could not be opened for writing.
    QFile(fn).setPermissions(QFile(fn).permissions() | QFileDevice::WriteOwner);
    // OpenFile runs the full check on the new file as it would on any other.
    return OpenFile(fn);
}

bool ProjectSession::SaveAs()
{
    const QString target = Prompter::instance().saveFileName(QString(), QStringLiteral("*.mdb"));
    if (target.isEmpty())
        return false;
    if (!IsProjOpen || !m_mdm.ADOConnectionProject->isOpen()) {
        CheckIsCloseProj();
        return false;
    }
    const QFileInfo info(target);
    // .mdb is added only when the name has no suffix, so x becomes x.mdb while x.bak stays as it
    // is.
    const QString fn = info.suffix().isEmpty() ? target + QStringLiteral(".mdb") : target;
    if (QFileInfo::exists(fn)) {
        // Copying onto an existing file would silently do nothing; say so instead.
        Prompter::instance().message(QStringLiteral("فايلي با نام «%1» موجود است؛ نام ديگري انتخاب کنيد.").arg(fn));
        return false;
    }
    QString error;
    if (!m_mdm.ADOConnectionProject->copyTo(fn, &error)) {
        // Any partial copy is removed before the error is shown.
        QFile::remove(fn);
        Prompter::instance().message(QStringLiteral("رونوشت «%1» ساخته نشد: %2").arg(fn, error));
        return false;
    }
    return true;
}
