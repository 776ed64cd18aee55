#pragma once

#include "util/Prompter.h"

// The desktop program's Prompter: real right-to-left dialogs over the active window.
// Filters of the file choosers may be given in Qt's form ("Project File (*.mdb)") or in
// the pipe form "Project File|*.mdb|TextFile|*.txt;*.prn;*.dat".
class WidgetPrompter final : public Prompter
{
public:
    void message(const QString &text) override;
    int showDlg(const QString &news, const QString &b0, const QString &b1, const QString &b2,
                const QString &cap, const QString &b3) override;
    int getInt64(const QString &news, qint64 &val, const QString &cap) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &filter) override;

    // A filter in either form, as QFileDialog takes it.
    static QString qtFilter(const QString &filter);
};
