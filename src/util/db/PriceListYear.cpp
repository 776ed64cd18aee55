/*
 * Validates and locates price-list year databases. A year must be two ASCII digits, and its yy.mdb
 * must really lie inside the DB folder before its path is handed out. The listing and the fallback
 * build on that same check.
 */
#include "util/db/PriceListYear.h"

#include "util/ufile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool PriceListYear::isWellFormed(const QString &year)
{
    // Static so the pattern is compiled once for all calls.
    static const QRegularExpression re(QStringLiteral("^[0-9]{2}$"));
    return re.match(year).hasMatch();
}

QString PriceListYear::file(const QString &year)
{
    if (!isWellFormed(year))
        return {};
    const QString dbDir = QFileInfo(ufile::DbDir()).canonicalFilePath();
    if (dbDir.isEmpty())
        return {};
    const QString candidate = ufile::resolveCaseInsensitive(ufile::DbDir() + year + QStringLiteral(".mdb"));
    const QFileInfo info(candidate);
    if (!info.isFile())
        return {};
    // A link inside DB/ may still lead elsewhere: what counts is where the file really is.
    const QString real = info.canonicalFilePath();
    // The slash keeps a sibling folder out: with DB at /p/DB, a file really at /p/DB2/95.mdb does
    // not start with "/p/DB/" and is refused.
    if (!real.startsWith(dbDir + QLatin1Char('/')))
        return {};
    return info.absoluteFilePath();
}

QStringList PriceListYear::available()
{
    QStringList years;
    const QStringList names = QDir(ufile::DbDir()).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        // Each name is checked again through exists(), so "abc.mdb", or a link leading out of DB,
        // is left out.
        const QString year = QFileInfo(name).completeBaseName();
        if (exists(year))
            years << year;
    }
    // A plain text sort. With exactly two digits it orders like numbers, so "87" comes before "95"
    // and last() in fallback() is the highest year.
    years.sort();
    return years;
}

QString PriceListYear::availableText()
{
    return available().join(QStringLiteral("، "));
}

QString PriceListYear::fallback(const QString &preferred)
{
    if (exists(preferred))
        return preferred;
    const QStringList years = available();
    return years.isEmpty() ? QString() : years.last();
}

QString PriceListYear::normalized(const QString &year)
{
    QString out;
    for (const QChar c : year.trimmed()) {
        const ushort u = c.unicode();
        if (u >= 0x06F0 && u <= 0x06F9)
            out += QChar(u - 0x06F0 + '0');
        else if (u >= 0x0660 && u <= 0x0669)
            out += QChar(u - 0x0660 + '0');
        else
            out += c;
    }
    return out;
}

QString PriceListYear::shown(const QString &value)
{
    constexpr int Longest = 20;
    return value.size() <= Longest ? value : value.left(Longest) + QStringLiteral("…");
}
