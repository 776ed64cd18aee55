/*
 * Gives the placeholder its class name as object name, so lookups by class name find it.
 */
#include "app/ui/PendingWindow.h"

PendingWindow::PendingWindow(const QString &className, const QString &caption, QWidget *parent) : QDialog(parent)
{
    setObjectName(className);
    setWindowTitle(caption);
    resize(480, 320);
}
