#include "util/DataFolder.h"

#include "util/DataCopy.h"
#include "util/ufile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

struct Decision
{
    QString progDir;  // the program folder it was taken for
    QString readOnly; // and the value of SORVANEK_DATA_READONLY then
    QString root;
    bool perUser = false;
};

Decision &decision()
{
    static Decision d;
    return d;
}

QString readOnlySetting()
{
    return qEnvironmentVariable(DataFolder::ReadOnlyVariable);
}

// Permission bits do not say it (the administrator may write anywhere): the folder can be
// written when a file can be made in it, and its databases when each is writable.
bool canWriteIn(const QString &dir)
{
    QTemporaryFile probe(dir + QStringLiteral("/.write-test-XXXXXX"));
    if (!probe.open())
        return false;
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files);
    for (const QFileInfo &file : files)
        if (!file.isWritable())
            return false;
    return true;
}

bool isJournal(const QString &name)
{
    return name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm"))
           || name.endsWith(QLatin1String("-journal"));
}

// What the per-user copy holds: every shipped database (the templates and the demo too,
// since the engine writes its journals beside the file it opens) and the logo.
QStringList shippedFiles(const QString &progDir, const QString &dbDir)
{
    QStringList files;
    const QString dbName = QFileInfo(dbDir).fileName();
    for (const QString &name : QDir(dbDir).entryList(QDir::Files))
        if (!isJournal(name))
            files << dbName + QLatin1Char('/') + name;
    const QString logo = ufile::resolveCaseInsensitive(progDir + QStringLiteral("logo.jpg"));
    if (QFileInfo(logo).isFile())
        files << QFileInfo(logo).fileName();
    return files;
}

// One copy for every executable of the program (the desktop program, the command-line
// tool), whatever each calls itself: "sorvanek" in the user's data location.
QString perUserRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/sorvanek");
}

const Decision &current()
{
    if (decision().progDir != ufile::ProgDir() || decision().readOnly != readOnlySetting())
        DataFolder::prepare();
    return decision();
}

} // namespace

QString DataFolder::prepare()
{
    Decision d;
    d.progDir = ufile::ProgDir();
    d.readOnly = readOnlySetting();
    d.root = d.progDir;
    QString problem;
    const QString db = ufile::resolveCaseInsensitive(d.progDir + QStringLiteral("DB"));
    if (!QFileInfo(db).isDir()) {
        problem = QStringLiteral("پوشه DB برنامه در «%1» پيدا نشد؛ برنامه بدون آن کار نمي کند.")
                      .arg(QDir::toNativeSeparators(d.progDir));
    } else if (d.readOnly == QLatin1String("1") || QFileInfo::exists(d.progDir + QLatin1String(ReadOnlyMark))
               || !canWriteIn(db)) {
        const QString user = perUserRoot();
        DataCopy copy(d.progDir, user);
        QString reason;
        if (user.isEmpty())
            reason = QStringLiteral("پوشه داده هاي کاربر معلوم نيست.");
        else if (!copy.refresh(shippedFiles(d.progDir, db)))
            reason = copy.reason();
        if (reason.isEmpty()) {
            d.root = QDir::cleanPath(user) + QLatin1Char('/');
            d.perUser = true;
        } else {
            problem = QStringLiteral("در پوشه DB برنامه («%1») نمي توان نوشت و رونوشت آن براي اين کاربر ساخته نشد: %2")
                          .arg(QDir::toNativeSeparators(db), reason);
        }
    }
    decision() = d;
    return problem;
}

QString DataFolder::root()
{
    return current().root;
}

QString DataFolder::dbDir()
{
    return ufile::resolveCaseInsensitive(root() + QStringLiteral("DB")) + QLatin1Char('/');
}

QString DataFolder::dbPath(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")
        || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || fileName.contains(QChar()))
        return {};
    return ufile::resolveCaseInsensitive(dbDir() + fileName);
}

QString DataFolder::logoPath()
{
    return ufile::resolveCaseInsensitive(root() + QStringLiteral("logo.jpg"));
}

bool DataFolder::isPerUser()
{
    return current().perUser;
}
