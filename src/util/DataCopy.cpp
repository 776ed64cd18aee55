#include "util/DataCopy.h"

#include "util/ufile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// A file's time and size, enough to tell that nobody wrote to it since.
QString stamp(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1:%2").arg(info.lastModified().toMSecsSinceEpoch()).arg(info.size());
}

QString withTrailingSlash(const QString &dir)
{
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

} // namespace

DataCopy::DataCopy(const QString &shippedRoot, const QString &copyRoot)
    : m_shipped(withTrailingSlash(shippedRoot)), m_copy(withTrailingSlash(copyRoot))
{
}

bool DataCopy::refresh(const QStringList &files)
{
    m_reason.clear();
    if (!QDir().mkpath(m_copy)) {
        m_reason = QStringLiteral("پوشه «%1» ساخته نشد.").arg(QDir::toNativeSeparators(QDir::cleanPath(m_copy)));
        return false;
    }
    QSettings record(m_copy + QLatin1String(CopyRecord), QSettings::IniFormat);
    for (const QString &relative : files) {
        const QString copy = m_copy + relative;
        bool copyIt = !QFileInfo::exists(copy);
        if (!copyIt) {
            // Recorded as [shipped stamp, copy stamp] when it was copied.
            const QStringList was = record.value(relative).toStringList();
            copyIt = was.size() == 2 && was[0] != stamp(m_shipped + relative) && was[1] == stamp(copy)
                     && !QFileInfo::exists(copy + QStringLiteral("-wal"));
        }
        if (!copyIt)
            continue;
        if (!copyFile(relative))
            return false;
        record.setValue(relative, QStringList{stamp(m_shipped + relative), stamp(copy)});
    }
    return true;
}

bool DataCopy::copyFile(const QString &relative)
{
    const QString target = m_copy + relative;
    if (!QDir().mkpath(QFileInfo(target).path())) {
        m_reason = QStringLiteral("پوشه «%1» ساخته نشد.").arg(QDir::toNativeSeparators(QFileInfo(target).path()));
        return false;
    }
    // The old copy stays whole until the new one is complete; its journals go with it.
    return ufile::copyReplacing(m_shipped + relative, target, [&] { ufile::removeJournals(target); }, &m_reason);
}
