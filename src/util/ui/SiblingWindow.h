#pragma once

#include <QWidget>

// Another of the main window's windows, found by its class name when it is needed: the
// windows are created once at start in a fixed order, so one may need a window made
// after it. nullptr when there is none.
template <typename Window>
Window *siblingWindow(const QWidget *window, const char *className)
{
    QWidget *main = window->parentWidget();
    return main ? qobject_cast<Window *>(
                      main->findChild<QWidget *>(QString::fromLatin1(className), Qt::FindDirectChildrenOnly))
                : nullptr;
}
