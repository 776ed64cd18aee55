// Writes the program's icon as the PNG files of the hicolor icon theme:
//   sorvanek_render_icon <folder> <size>...  makes <folder>/hicolor/<size>x<size>/apps/sorvanek.png
// The icon is painted by the program's own code, so the installed icon and the one in
// its windows are the same picture.

#include "app/ui/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <folder> <size>...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i < args.size(); ++i) {
        const int size = args[i].toInt();
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(args[1]).arg(size);
        if (size <= 0 || !QDir().mkpath(dir) || !ProgramIcon::pixmap(size).save(dir + QStringLiteral("/sorvanek.png"))) {
            std::fprintf(stderr, "cannot write the %s pixel icon into %s\n", qPrintable(args[i]), qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
