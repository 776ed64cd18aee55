#include "app/ui/ProgramWindows.h"

#include "app/ui/HelpHook.h"
#include "app/ui/PendingWindow.h"
#include "app/ui/TFAbout.h"
#include "app/ui/TFMain.h"
#include "util/ui/TFCalculator.h"

void ProgramWindows::create(TFMain &main)
{
    const auto add = [](QWidget *window, int helpContext = 0) {
        if (helpContext > 0)
            HelpHook::setContext(window, helpContext);
    };
    const auto pending = [&](const char *className, const QString &caption, int helpContext = 0) {
        add(new PendingWindow(QString::fromLatin1(className), caption, &main), helpContext);
    };

    pending("TFahares", QStringLiteral("فهارس بها"), 1015);
    pending("TFRizMetre", QStringLiteral("ريز متره"), 1014);
    pending("TFProjSettings", QStringLiteral("تنظيمات پروژه"), 1008);
    pending("TFItemFinder", QStringLiteral("آيتم ياب"));
    pending("TFAnalysis", QStringLiteral("آناليز بها"), 1021);
    auto *calculator = new TFCalculator(&main);
    calculator->setObjectName(QStringLiteral("TFCalculator"));
    add(calculator);
    pending("TFTadil", QStringLiteral("FTadil"), 1018);
    add(new TFAbout(&main));
    pending("TFResources", QStringLiteral("منابع پروژه"));
    pending("TFManategh", QStringLiteral("مناطق"));
    pending("TFSuratReport", QStringLiteral("گزارش دلخواه از صورت وضعيت"));
    pending("TFTadilSettings", QStringLiteral("تنظيمات پروژه تعديل"), 1017);
    pending("TFInternetUpdater", QStringLiteral("بروز رساني فهرست بها از طريق اينترنت"));
    pending("TForm1", QStringLiteral("آيتم هاي مرتبط"), 1003);
    pending("TFHaml", QStringLiteral("حمل"), 1011);
    pending("TFAnalChapters", QStringLiteral("فصلها و رشته ها"), 1023);
    pending("TFAnalaysisDetail", QStringLiteral("آناليز آيتم"), 1022);
    pending("TFNewResItem", QStringLiteral("منبع جديد"));
    pending("TFProjFaharesChaptersCoef", QStringLiteral("ضرايب پيش فرض فصلها"), 1025);
    pending("TFtadilsuratv", QStringLiteral("صورت وضعيت"), 1010);
    // The report module (TReps) comes here in the order; it holds the report templates
    // and arrives with the reports.
    pending("TStar", QStringLiteral("Star"));
    pending("TFItemDelkhah", QStringLiteral("انتخاب آيتم"));
}
