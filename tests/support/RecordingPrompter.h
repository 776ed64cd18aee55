#pragma once

#include "util/Prompter.h"

#include <QList>
#include <QStringList>

// Scripts the answers of the user and records everything core said, so commands run
// headless and a test can check the exact messages. Installs itself for its lifetime.
class RecordingPrompter final : public Prompter
{
public:
    RecordingPrompter() { Prompter::install(this); }
    ~RecordingPrompter() override { Prompter::install(nullptr); }

    QStringList messages;                 // every message, in order
    QStringList questions;                // the news text of every showDlg
    QList<int> dlgAnswers;                // answers for showDlg, taken from the front; 0 when none left
    QList<QPair<int, qint64>> inputAnswers; // (result, value) for getInt64; Cancel when none left
    QStringList openAnswers, saveAnswers;   // file names; empty (cancel) when none left

    void message(const QString &text) override { messages << text; }
    int showDlg(const QString &news, const QString &, const QString &, const QString &,
                const QString &, const QString &) override
    {
        questions << news;
        return dlgAnswers.isEmpty() ? 0 : dlgAnswers.takeFirst();
    }
    int getInt64(const QString &news, qint64 &val, const QString &) override
    {
        questions << news;
        if (inputAnswers.isEmpty())
            return 2;
        const auto [result, value] = inputAnswers.takeFirst();
        if (result == 1)
            val = value;
        return result;
    }
    QString openFileName(const QString &, const QString &) override
    {
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFileName(const QString &, const QString &) override
    {
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
};
