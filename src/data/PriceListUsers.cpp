/*
 * Registers this running copy as a user of a price-list file and lists the projects that other
 * live copies have open on the same list. Each copy has a random id, holds a lock file named by
 * that id in a folder named after the list plus "-users", and writes a note beside the lock with
 * its project's absolute path. join sets this up, leave and the destructor take it down, and
 * otherProjects reads the other notes, treating a note whose lock can be taken as left over.
 */
#include "data/PriceListUsers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

namespace {

const QString LockSuffix = QStringLiteral(".lock");
const QString ProjectSuffix = QStringLiteral(".project");

} // namespace

// The id is a fresh UUID written as bare hex digits, so each instance's lock and note names differ
// from every other copy's.
PriceListUsers::PriceListUsers() : m_id(QUuid::createUuid().toString(QUuid::Id128)) {}

PriceListUsers::~PriceListUsers()
{
    leave();
}

QString PriceListUsers::folder() const
{
    return m_priceList + QStringLiteral("-users");
}

void PriceListUsers::join(const QString &priceListFile, const QString &project)
{
    const QString list = QFileInfo(priceListFile).absoluteFilePath();
    const QString fn = QFileInfo(project).absoluteFilePath();
    // Joining again with the same absolute paths while the lock is held changes nothing.
    if (list == m_priceList && fn == m_project && m_lock)
        return;
    leave();
    m_priceList = list;
    m_project = fn;
    // On any failure below, the paths stay recorded but no lock is kept.
    if (!QDir().mkpath(folder()))
        return;
    auto lock = std::make_unique<QLockFile>(QDir(folder()).filePath(m_id + LockSuffix));
    lock->setStaleLockTime(0); // held for as long as this copy runs
    if (!lock->tryLock(0))
        return;
    QFile note(QDir(folder()).filePath(m_id + ProjectSuffix));
    if (!note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    note.write(fn.toUtf8());
    note.close();
    // The lock is kept only once the note is written; otherwise the local QLockFile is destroyed,
    // which releases it.
    m_lock = std::move(lock);
}

void PriceListUsers::leave()
{
    if (m_lock) {
        // The note goes before the lock is released.
        QFile::remove(QDir(folder()).filePath(m_id + ProjectSuffix));
        m_lock->unlock();
        m_lock.reset();
    }
    m_priceList.clear();
    m_project.clear();
}

QStringList PriceListUsers::otherProjects() const
{
    QStringList projects;
    if (m_priceList.isEmpty())
        return projects;
    const QDir dir(folder());
    const QStringList notes = dir.entryList({QLatin1Char('*') + ProjectSuffix}, QDir::Files, QDir::Name);
    for (const QString &noteName : notes) {
        const QString id = noteName.chopped(ProjectSuffix.size());
        if (id == m_id)
            continue;
        QLockFile other(dir.filePath(id + LockSuffix));
        other.setStaleLockTime(0);
        // Taking another copy's lock at once means no live program holds it.
        if (other.tryLock(0)) {
            // Its program is gone (or never held the lock): the note is left over.
            other.unlock();
            QFile::remove(dir.filePath(noteName));
            continue;
        }
        QFile note(dir.filePath(noteName));
        if (!note.open(QIODevice::ReadOnly))
            continue;
        // At most 4096 bytes of a note are read as its project path.
        const QString project = QString::fromUtf8(note.read(4096));
        // Notes naming our own project, and repeats, are dropped.
        if (!project.isEmpty() && project != m_project && !projects.contains(project))
            projects << project;
    }
    return projects;
}
