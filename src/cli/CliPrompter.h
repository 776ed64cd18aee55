#pragma once

#include "util/Prompter.h"

#include <QStringList>

// The tool asks nobody: every question is answered "cancel", and what core would have
// shown in a message box is kept for the tool to report on stderr.
class CliPrompter final : public Prompter
{
public:
    QStringList messages;

    void message(const QString &text) override { messages << text; }
    int showDlg(const QString &, const QString &, const QString &, const QString &, const QString &,
                const QString &) override
    {
        return 0;
    }
    int getInt64(const QString &, qint64 &, const QString &) override { return 2; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &) override { return {}; }
};
