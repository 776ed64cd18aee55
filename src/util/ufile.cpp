/*
 * Finds the program folder and files under it, matching path components without regard to case. It
 * also keeps the five project files opened last in QSettings, under a group named after the
 * executable's path, and copies a file over another through a temporary file. The program folder
 * is the setProgDir value, else the setDefaultProgDir value, else the folder found beside the
 * executable; both settings live in function-local statics, cleaned and given a trailing '/'.
 * progPath sends DB and logo.jpg to DataFolder's root and every other path to ProgDir.
 */
#include "util/ufile.h"

#include "util/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {

QString &progDirOverride()
{
    static QString dir;
    return dir;
}

QString &defaultProgDir()
{
    static QString dir;
    return dir;
}

// The store key is "\Software\" + the executable's full path, so every installed copy
// keeps its own list. QSettings turns the separators into nested groups.
QString recentFilesGroup()
{
    return QStringLiteral("\\Software\\") + QCoreApplication::applicationFilePath();
}

QString entryName(int k)
{
    return QStringLiteral("OpenFileName%1").arg(k);
}

QString withTrailingSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace

QString ufile::settingsGroup()
{
    return recentFilesGroup();
}

QString ufile::ProgDir()
{
    // An explicit override wins over the default, which wins over the folder found from the
    // executable.
    if (!progDirOverride().isEmpty())
        return progDirOverride();
    if (!defaultProgDir().isEmpty())
        return defaultProgDir();
    // The executable does not move while it runs: its folder is looked at once.
    static QString executableDir;
    static QString located;
    const QString dir = QCoreApplication::applicationDirPath();
    // The lookup reruns only when applicationDirPath reports a folder other than the cached one,
    // which on the first call it does unless that path is empty.
    if (dir != executableDir) {
        executableDir = dir;
        located = locateProgramFolder(dir);
    }
    return located;
}

void ufile::setDefaultProgDir(const QString &dir)
{
    defaultProgDir() = dir.isEmpty() ? QString() : withTrailingSlash(QDir::cleanPath(dir));
}

QString ufile::locateProgramFolder(const QString &executableDir)
{
    const QString own = withTrailingSlash(QDir::cleanPath(executableDir));
    // A DB entry beside the executable, in any letter case, makes that folder the program folder.
    if (QFileInfo(resolveCaseInsensitive(own + QStringLiteral("DB"))).isDir())
        return own;
    // Otherwise the path in SORVANEK_SHARE_FROM_BIN, taken relative to the executable's folder, is
    // tried; when neither has DB/, the executable's folder is returned anyway.
    const QString installed =
        withTrailingSlash(QDir::cleanPath(own + QStringLiteral(SORVANEK_SHARE_FROM_BIN)));
    if (QFileInfo(installed + QStringLiteral("DB")).isDir())
        return installed;
    return own;
}

QString ufile::DbDir()
{
    // progPath sends "DB" to DataFolder's root, so this is the writable DB folder, which need not
    // be the one under ProgDir.
    return withTrailingSlash(progPath(QStringLiteral("DB")));
}

void ufile::setProgDir(const QString &dir)
{
    progDirOverride() = dir.isEmpty() ? QString() : withTrailingSlash(QDir::cleanPath(dir));
}

void ufile::removeJournals(const QString &file)
{
    for (const char *side : {"-wal", "-shm", "-journal"})
        QFile::remove(file + QLatin1String(side));
}

QString ufile::progPath(const QString &relative)
{
    QString rel = relative;
    // Example: "db\tadil.mdb" becomes "db/tadil.mdb"; its top component "db" matches DB without
    // regard to case, so it is resolved under DataFolder::root().
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString top = rel.section(QLatin1Char('/'), 0, 0);
    const bool written = top.compare(QLatin1String("DB"), Qt::CaseInsensitive) == 0
                         || top.compare(QLatin1String("logo.jpg"), Qt::CaseInsensitive) == 0;
    return resolveCaseInsensitive((written ? DataFolder::root() : ProgDir()) + rel);
}

QString ufile::resolveCaseInsensitive(const QString &path)
{
    QString clean = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (QFileInfo::exists(clean))
        return clean;
    const bool absolute = clean.startsWith(QLatin1Char('/'));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        QString candidate = current.isEmpty() ? part : QDir(current).filePath(part);
        // Only a missing component causes a listing of its parent ("." for the first part of a
        // relative path), and the first entry in listing order that matches without regard to case
        // is taken.
        if (!QFileInfo::exists(candidate)) {
            const QStringList entries = QDir(current.isEmpty() ? QStringLiteral(".") : current)
                                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            bool found = false;
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    candidate = current.isEmpty() ? entry : QDir(current).filePath(entry);
                    found = true;
                    break;
                }
            }
            // One unmatched component sends back the whole cleaned path as written, not the part
            // resolved so far.
            if (!found)
                return clean;
        }
        current = candidate;
    }
    return current;
}

void ufile::AppendFileOpenNameToReg(const QString &fn)
{
    QSettings store;
    store.beginGroup(recentFilesGroup());
    QStringList entries;
    for (int k = 0; k < RecentFileCount; ++k)
        entries << store.value(entryName(k)).toString();

    // Example with the entries a,b,c,d,e: fn=c removes c and puts it in front, giving c,a,b,d,e;
    // fn=f drops the oldest entry e, giving f,a,b,c,d. Unset entries read as empty texts, so the
    // list always holds RecentFileCount items.
    const int existing = entries.indexOf(fn); // exact, case-sensitive
    if (existing >= 0)
        entries.removeAt(existing);
    else
        entries.removeLast();
    entries.prepend(fn);
    while (entries.size() < RecentFileCount)
        entries << QString();

    for (int k = 0; k < RecentFileCount; ++k)
        store.setValue(entryName(k), entries[k]);
    store.endGroup();
}

void ufile::GetFileOpenNameFromReg(QStringList &list)
{
    QSettings store;
    store.beginGroup(recentFilesGroup());
    for (int k = 0; k < RecentFileCount; ++k) {
        const QString name = store.value(entryName(k)).toString();
        if (!name.isEmpty())
            list << name;
    }
    store.endGroup();
}

bool ufile::copyReplacing(const QString &source, const QString &target, const std::function<void()> &beforeReplace,
                          QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("فايل «%1» خوانده نشد.").arg(QDir::toNativeSeparators(source)));
    QSaveFile out(target);
    // Without the direct-write fallback, a folder where no temporary file can be made makes open
    // fail rather than write into target in place, which keeps the replacement all-or-nothing.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("در پوشه فايل «%1» نوشتن ممکن نيست.").arg(QDir::toNativeSeparators(target)));
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            // cancelWriting discards the temporary file and leaves target as it was.
            out.cancelWriting();
            return fail(QStringLiteral("فايل «%1» تا آخر خوانده نشد.").arg(QDir::toNativeSeparators(source)));
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return fail(QStringLiteral("رونوشت در «%1» نوشته نشد (جاي خالي ديسک؟).").arg(QDir::toNativeSeparators(target)));
        }
    }
    // beforeReplace runs only after every byte has been written, and before commit moves the copy
    // over target.
    if (beforeReplace)
        beforeReplace();
    if (!out.commit())
        return fail(QStringLiteral("فايل «%1» جايگزين نشد.").arg(QDir::toNativeSeparators(target)));
    return true;
}
