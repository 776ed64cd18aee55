#include "cli/CliPrompter.h"
#include "cli/SorvanekCli.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The platform's notes (a missing runtime folder, say) are no business of the tool's
// caller: stderr carries only what went wrong with the command.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    // Reports are painted with the desktop's engine and fonts, on a machine with no
    // display as well: without a platform named, the offscreen one is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Its own settings: the tool's recent-file list never mixes with the desktop's.
    QGuiApplication::setApplicationName(QStringLiteral("sorvanek-cli"));
    QGuiApplication::setOrganizationName(QStringLiteral("Sorvanek"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);

    CliPrompter prompter;
    Prompter::install(&prompter);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = SorvanekCli(prompter, out, err).run(app.arguments().mid(1));
    out.flush();
    err.flush();
    Prompter::install(nullptr);
    return code;
}
