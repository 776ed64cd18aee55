/*
 * Sends core's messages and questions to the installed prompter, or else to a file-level silent
 * one that logs the text and gives each question its cancel or empty answer.
 */
#include "util/Prompter.h"

#include <QDebug>

namespace {

class SilentPrompter final : public Prompter
{
public:
    void message(const QString &text) override { qInfo().noquote() << text; }
    int showDlg(const QString &news, const QString &, const QString &, const QString &,
                const QString &, const QString &) override
    {
        qInfo().noquote() << news;
        return 0;
    }
    // 2 is getInt64's Cancel, so val is left unchanged.
    int getInt64(const QString &, qint64 &, const QString &) override { return 2; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &) override { return {}; }
};

SilentPrompter silentPrompter;
Prompter *installed = nullptr;

} // namespace

Prompter &Prompter::instance()
{
    return installed ? *installed : silentPrompter;
}

void Prompter::install(Prompter *p)
{
    installed = p;
}
