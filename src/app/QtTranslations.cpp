/*
 * Loads Qt's own Persian catalogue from Qt's translations folder and installs it on the
 * application, which owns it from then on.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtTranslations::install(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Persian, QLocale::Iran), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The translator is parented to app, so one that loaded nothing has to be freed here.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
