/*
 * Builds a writable temporary program folder: the constructor copies each shipped .mdb into its DB
 * folder and points ufile's program directory there, and the destructor clears that setting and
 * makes the shipped folder current again.
 */
#include "support/ProgramFolder.h"

#include "util/ufile.h"

#include <QDir>
#include <QFile>

ProgramFolder::ProgramFolder()
{
    m_shipped = ufile::ProgDir();
    QDir().mkpath(m_dir.filePath("DB"));
    const QDir shipped(m_shipped + "DB");
    for (const QString &name : shipped.entryList({"*.mdb"}, QDir::Files))
        QFile::copy(shipped.filePath(name), m_dir.filePath("DB/" + name));
    ufile::setProgDir(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    ufile::setProgDir({});
    QDir::setCurrent(m_shipped);
}

QString ProgramFolder::path(const QString &relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

QString ProgramFolder::copyOf(const QString &dbName, const QString &as)
{
    const QString target = m_dir.filePath(as);
    QFile::remove(target);
    QFile::copy(m_dir.filePath("DB/" + dbName), target);
    // Owner write is added so that a copy made from a read-only shipped file can be changed.
    QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    return target;
}
