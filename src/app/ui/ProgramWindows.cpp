/*
 * Creates each program window once, parented to the main window, and wires together the windows
 * that depend on each other. The main window later finds them as its direct children by object
 * name. Help context numbers are attached as the windows are made. A window that needs another is
 * created after it and then handed back to it. The adjustment data module must already exist, or
 * creation stops with an exception.
 */
#include "app/ui/ProgramWindows.h"

#include "adjustment/TTDM.h"
#include "adjustment/ui/TFTadil.h"
#include "adjustment/ui/TFTadilSettings.h"
#include "analysis/ui/TFAnalChapters.h"
#include "analysis/ui/TFAnalaysisDetail.h"
#include "analysis/ui/TFAnalysis.h"
#include "analysis/ui/TFNewResItem.h"
#include "analysis/ui/TFResources.h"
#include "app/ui/HelpHook.h"
#include "app/ui/PendingWindow.h"
#include "app/ui/TFAbout.h"
#include "app/ui/TFMain.h"
#include "measurement/ui/TFRizMetre.h"
#include "measurement/ui/TForm1.h"
#include "measurement/ui/TFtadilsuratv.h"
#include "pricing/ui/TFProjFaharesChaptersCoef.h"
#include "pricing/ui/TFItemDelkhah.h"
#include "pricing/ui/TFItemFinder.h"
#include "pricing/ui/TFManategh.h"
#include "pricing/ui/TFProjSettings.h"
#include "pricing/ui/TFahares.h"
#include "pricing/ui/TStar.h"
#include "reports/TReps.h"
#include "reports/ui/TFSuratReport.h"
#include "transport/ui/TFHaml.h"
#include "util/ui/TFCalculator.h"

#include <stdexcept>

void ProgramWindows::create(TFMain &main)
{
    // Ownership already passes to the main window through the parent argument; add only attaches a
    // help context when one is given.
    const auto add = [](QWidget *window, int helpContext = 0) {
        if (helpContext > 0)
            HelpHook::setContext(window, helpContext);
    };
    // Placeholders take their class name as object name, so the menu's lookup by class name finds
    // them as it finds real windows.
    const auto pending = [&](const char *className, const QString &caption, int helpContext = 0) {
        add(new PendingWindow(QString::fromLatin1(className), caption, &main), helpContext);
    };

    auto *browser = new TFahares(main.mdm(), main.session(), &main);
    add(browser, 1015);
    auto *measurement = new TFRizMetre(main.mdm(), &main);
    add(measurement, 1014);
    // The chapter default window belongs to the settings window: it stays usable beside
    // it while the settings are shown modally.
    auto *settings = new TFProjSettings(main.mdm(), main.session(), &main);
    add(settings, 1008);
    // The chapter window is made by the settings window and gets its own help context here.
    add(settings->chaptersWindow(), 1025);
    add(new TFItemFinder(main.mdm(), &main));
    add(new TFAnalysis(main.mdm(), &main), 1021);
    auto *calculator = new TFCalculator(&main);
    // The object name is set here so that a lookup by class name through the main window finds the
    // calculator.
    calculator->setObjectName(QStringLiteral("TFCalculator"));
    add(calculator);
    TTDM *tdm = TTDM::instance();
    if (!tdm)
        throw std::logic_error("the adjustment data module must exist before the windows");
    // The adjustment window calls this when it needs to ask the main window whether the work must
    // stop for lack of an open project.
    add(new TFTadil(main.mdm(), *tdm, [&main] { return main.CheckIsCloseProj(); }, &main), 1018);
    add(new TFAbout(&main));
    add(new TFResources(main.mdm(), &main));
    add(new TFManategh(&main));
    // The custom report window reaches the report module when it reports; the module
    // itself comes later in the order.
    auto *custom = new TFSuratReport(main.mdm(), &main);
    add(custom);
    add(new TFTadilSettings(*tdm, &main), 1017);
    pending("TFInternetUpdater", QStringLiteral("بروز رساني فهرست بها از طريق اينترنت"));
    // The related items window shares the measurement window's entry and is registered back on it,
    // so the measurement window has to exist first.
    auto *related = new TForm1(main.mdm(), measurement->entry(), &main);
    measurement->setRelatedItemsWindow(related);
    add(related, 1003);
    add(new TFHaml(main.mdm(), &main), 1011);
    add(new TFAnalChapters(main.mdm(), &main), 1023);
    add(new TFAnalaysisDetail(main.mdm(), &main), 1022);
    add(new TFNewResItem(main.mdm(), &main));
    auto *statements = new TFtadilsuratv(main.mdm(), &main);
    add(statements, 1010);
    // The chosen statement is measured in the measurement window.
    QObject::connect(statements, &TFtadilsuratv::statementChosen, measurement, [measurement](qint64) {
        measurement->exec();
    });
    // The report module: every report of the program, and the statement choice the menu
    // reports follow.
    new TReps(&main);
    auto *star = new TStar(main.mdm(), browser, &main);
    add(star);
    browser->setStarWindow(star);
    auto *newItem = new TFItemDelkhah(main.mdm(), &main);
    add(newItem);
    browser->setNewItemWindow(newItem);
}
