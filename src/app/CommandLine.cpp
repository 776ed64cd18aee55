/*
 * Takes the project file out of the start arguments and opens it through ProjectSession, telling
 * the user when the path given is not an existing file.
 */
#include "app/CommandLine.h"

#include "app/ProjectSession.h"
#include "util/Prompter.h"

#include <QDir>
#include <QFileInfo>

QString CommandLine::projectFile(const QStringList &arguments)
{
    // Index 0 is the program itself. For example, {prog, -x, a.mdb, b.mdb} gives the absolute path
    // of a.mdb, and b.mdb is ignored.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a.isEmpty() || a.startsWith(QLatin1Char('-')))
            continue; // an option; Qt has taken its own (-platform …) out already
        return QFileInfo(a).absoluteFilePath();
    }
    return {};
}

bool CommandLine::openProject(ProjectSession &session, const QStringList &arguments)
{
    const QString fn = projectFile(arguments);
    // When no file is given there is nothing to open, and that counts as success.
    if (fn.isEmpty())
        return true;
    if (!QFileInfo(fn).isFile()) {
        Prompter::instance().message(QStringLiteral("فايل «%1» پيدا نشد.").arg(QDir::toNativeSeparators(fn)));
        return false;
    }
    return session.OpenFile(fn);
}
