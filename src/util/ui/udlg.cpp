/*
 * Implements udlg's modal questions: each builds its window on the stack, parented to the active
 * modal widget or else the active window, runs it with exec and reads the answer from it before it
 * is destroyed at return.
 */
#include "util/ui/udlg.h"

#include "util/ui/TDlg.h"
#include "util/ui/TfGetInput.h"

#include <QApplication>

namespace {

QWidget *owner()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

} // namespace

int udlg::ShowDlg(const QString &news, const QString &b0, const QString &b1,
                  const QString &b2, const QString &cap, const QString &b3)
{
    TDlg dlg(owner());
    dlg.setWindowTitle(cap);
    dlg.setMessage(news);
    dlg.setButtons(b0, b1, b2, b3);
    dlg.exec();
    // The answer is read while the window still exists, just before it goes out of scope.
    return dlg.tag();
}

int udlg::GetInt64(const QString &news, qint64 &val, const QString &cap)
{
    TfGetInput dlg(owner());
    if (!cap.isEmpty()) // otherwise the window keeps its own caption
        dlg.setWindowTitle(cap);
    dlg.setPrompt(news);
    dlg.setValue(val);
    if (dlg.exec() != QDialog::Accepted)
        return 2;
    val = dlg.value();
    return 1;
}
