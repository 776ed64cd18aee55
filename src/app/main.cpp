#include "adjustment/TTDM.h"
#include "app/CommandLine.h"
#include "app/QtTranslations.h"
#include "app/ui/ProgramIcon.h"
#include "app/ui/ProgramWindows.h"
#include "app/ui/TFMain.h"
#include "data/TMDM.h"
#include "util/DataFolder.h"
#include "util/Prompter.h"
#include "util/ui/WidgetPrompter.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application title; it also names the per-user settings.
    QApplication::setApplicationName(QStringLiteral("Sorvanek"));
    QApplication::setOrganizationName(QStringLiteral("Sorvanek"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QtTranslations::install(app);
    // Persian text needs a font with Arabic-script shaping; the others stand in where it
    // is missing and for Latin text.
    QFont font(QStringList{QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
                           QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(10);
    QApplication::setFont(font);
    QApplication::setWindowIcon(ProgramIcon::icon());

    // Every message and question of the core is shown with the program's own dialogs.
    WidgetPrompter prompter;
    Prompter::install(&prompter);

    // An installed program works on the user's copy of DB/; without any DB/ it can write
    // (directly or through that copy) no project opens, so it does not start.
    const QString dataProblem = DataFolder::prepare();
    if (!dataProblem.isEmpty()) {
        Prompter::instance().message(dataProblem);
        return 1;
    }

    // The data modules exist before the main window, whose creation connects the price
    // list; the other windows follow it in their fixed order and live until the end.
    TMDM mdm;
    TTDM tdm;
    TFMain main(mdm);
    ProgramWindows::create(main);

    main.show();
    // `sorvanek FILE` opens the project FILE once the main window stands.
    CommandLine::openProject(main.session(), QApplication::arguments());
    return app.exec();
}
