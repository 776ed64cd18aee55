#pragma once

class QCoreApplication;

// Qt's own texts (the file chooser, the buttons of message boxes, the context menu of an
// edit field) in Persian, from the distribution's translations of Qt.
class QtTranslations
{
public:
    QtTranslations() = delete;

    // Installs Qt's Persian translation on app; false when the distribution has none
    // (Qt's texts then stay English).
    static bool install(QCoreApplication &app);
};
