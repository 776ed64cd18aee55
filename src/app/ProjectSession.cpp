#include "app/ProjectSession.h"

#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/uAdo.h"
#include "util/ufile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString PriceListPassword = QStringLiteral("qoz274");

QString priceListFile(const QString &year)
{
    return ufile::progPath(QStringLiteral("DB/") + year + QStringLiteral(".mdb"));
}

// Tables every project file has; a database without them is somebody else's file.
bool looksLikeProject(DbConnection *c)
{
    const QVariant n = c->scalar(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('RizMetre', 'Params', 'Places', 'Soratvaziyat')"));
    return n.toInt() == 4;
}

void removeSideFiles(const QString &fn)
{
    // A journal left beside an old file must never be replayed into the new one.
    QFile::remove(fn + QStringLiteral("-wal"));
    QFile::remove(fn + QStringLiteral("-shm"));
    QFile::remove(fn + QStringLiteral("-journal"));
}

} // namespace

ProjectSession::ProjectSession(TMDM &mdm, QObject *parent) : QObject(parent), m_mdm(mdm) {}

QString ProjectSession::title() const
{
    if (m_titleFile.isEmpty())
        return QStringLiteral("Sorvanek 95");
    return QStringLiteral(" Sorvanek [") + m_titleFile + QLatin1Char(']');
}

void ProjectSession::setTitleFile(const QString &fn)
{
    m_titleFile = fn;
    emit titleChanged(title());
}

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
    uAdo::ConnectToDbAccessAndActiveTables(m_mdm.ADOConnectionPriceList, priceListFile(QStringLiteral("95")), &m_mdm,
                                           PriceListPassword);
}

void ProjectSession::setTadilOpened(const QString &fn)
{
    IsTadilProjOpen = true;
    CurTadilFileName = fn;
    setTitleFile(fn);
}

ProjectSession::Failure ProjectSession::openSteps(const QString &fn, QString &year, QString &detail)
{
    year = Entering_SaleFehrest.trimmed().isEmpty() ? QStringLiteral("95") : Entering_SaleFehrest.trimmed();
    QDir::setCurrent(ufile::ProgDir());
    ufile::AppendFileOpenNameToReg(fn);
    m_mdm.AQRizMetre->close();

    // The project connection's queries read the price list of the year, which is known
    // only further on; they are opened once, at that point.
    uAdo::ConnectToDbAccess(m_mdm.ADOConnectionProject, fn);
    uAdo::ActiveTables(m_mdm.ADOConnectionProject, &m_mdm, true);
    DbConnection *project = m_mdm.ADOConnectionProject;
    if (!project->isOpen())
        return Failure::NotADatabase;
    if (!looksLikeProject(project))
        return Failure::NotAProject;
    project->exec(QStringLiteral("update rizmetre set row = id where row = 0"));
    if (!m_mdm.ATProjParams->isActive())
        m_mdm.ATProjParams->open();

    m_mdm.GetProjParam(QStringLiteral("SaleFehrestBaha"), QString(), year);
    year = year.trimmed();

    const QString yearFile = priceListFile(year);
    uAdo::ConnectToDbAccessAndActiveTables(m_mdm.ADOConnectionPriceList, yearFile, &m_mdm, PriceListPassword);
    if (!m_mdm.ADOConnectionPriceList->isOpen()) {
        detail = year;
        return Failure::NoPriceList;
    }
    m_mdm.pointQueriesToYear(year);
    for (QueryDataset *q : m_mdm.crossDatabaseQueries()) {
        q->close();
        q->open(); // a year whose database cannot be read ends the open here
    }
    uAdo::ConnectToDbAccess(m_mdm.ADOConnectionStatic, ufile::progPath(QStringLiteral("DB/Static.mdb")));
    uAdo::ActiveTables(m_mdm.ADOConnectionStatic, &m_mdm, true);

    m_mdm.ADOConnectionPriceList->bulk([&] {
        m_mdm.RemoveStarNewItems();
        m_mdm.RemoveStarNewPrice();
        m_mdm.AppendStarNewItems();
        m_mdm.EditStarNewPrice();
    });
    m_mdm.reopenItems();
    return Failure::None;
}

bool ProjectSession::OpenFile(const QString &fn)
{
    QString year;
    QString detail;
    Failure failure = Failure::Other;
    try {
        failure = openSteps(fn, year, detail);
    } catch (const DbError &e) {
        detail = e.text();
    }
    if (failure == Failure::None) {
        IsProjOpen = true;
        CurProjFileName = fn;
        setTitleFile(fn);
        emit projectOpened(fn);
        return true;
    }

    fallBackToNoProject();
    QString message;
    switch (failure) {
    case Failure::NotADatabase:
        message = QStringLiteral("فايل «%1» باز نشد: اين فايل يک فايل پروژه نيست يا قابل خواندن نيست.").arg(fn);
        break;
    case Failure::NotAProject:
        message = QStringLiteral("فايل «%1» يک فايل پروژه نيست.").arg(fn);
        break;
    case Failure::NoPriceList:
        message = QStringLiteral("فهرست بهاي سال %1 در پوشه DB برنامه موجود نيست؛ پروژه باز نشد.").arg(detail);
        break;
    default:
        message = QStringLiteral("فايل «%1» باز نشد: %2").arg(fn, detail);
        break;
    }
    Prompter::instance().message(message);
    return false;
}

void ProjectSession::fallBackToNoProject()
{
    // Nothing of the failed file stays reachable; the browser goes back to year 95.
    m_mdm.ADOConnectionProject->close();
    uAdo::ActiveTables(m_mdm.ADOConnectionProject, &m_mdm);
    IsProjOpen = false;
    CurProjFileName.clear();
    if (!m_mdm.ADOConnectionPriceList->isOpen())
        connectDefaultPriceList();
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
        fn = info.dir().filePath(info.completeBaseName() + QStringLiteral(".mdb"));
        if (!QFileInfo::exists(fn))
            break;
        const int answer = ask.showDlg(QStringLiteral("فايلي با اين نام موجود است رونويسي باعث از بين رفتن اطلاعات فايل مذکور ميشود."), QStringLiteral("انصراف"),
                                       QStringLiteral("انتخاب نام جديد"), QStringLiteral("رونويسي "),
                                       QStringLiteral("اخطار"), QString());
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
            IsProjOpen = false;
        }
        removeSideFiles(fn);
    }, &error);
    if (!made) {
        ask.message(QStringLiteral("پروژه جديد ساخته نشد: %1").arg(error));
        return false;
    }
    QFile(fn).setPermissions(QFile(fn).permissions() | QFileDevice::WriteOwner);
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
    const QString fn = info.suffix().isEmpty() ? target + QStringLiteral(".mdb") : target;
    if (QFileInfo::exists(fn)) {
        // Copying onto an existing file would silently do nothing; say so instead.
        Prompter::instance().message(QStringLiteral("فايلي با نام «%1» موجود است؛ نام ديگري انتخاب کنيد.").arg(fn));
        return false;
    }
    QString error;
    if (!m_mdm.ADOConnectionProject->copyTo(fn, &error)) {
        QFile::remove(fn);
        Prompter::instance().message(QStringLiteral("رونوشت «%1» ساخته نشد: %2").arg(fn, error));
        return false;
    }
    return true;
}
