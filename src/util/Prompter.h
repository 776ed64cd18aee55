#pragma once

#include <QString>
#include <QtGlobal>

// The one door through which core speaks to the user. Core never opens a window:
// the desktop program installs an implementation with real dialogs, the tests one
// that scripts the answers and records what was said.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A plain message box with one OK button.
    virtual void message(const QString &text) = 0;

    // The four-button question: returns the number (0..3) of the pressed button,
    // 0 when the window closes without a press. An empty caption hides its button.
    virtual int showDlg(const QString &news, const QString &b0, const QString &b1,
                        const QString &b2, const QString &cap, const QString &b3) = 0;

    // Reads a 64-bit whole number: returns 1 for OK (val updated), 2 for Cancel
    // (val unchanged). A text that is not a whole number leaves val unchanged.
    virtual int getInt64(const QString &news, qint64 &val, const QString &cap) = 0;

    // File choosers; an empty result means the user cancelled.
    virtual QString openFileName(const QString &caption, const QString &filter) = 0;
    virtual QString saveFileName(const QString &caption, const QString &filter) = 0;

    // The installed prompter. Until one is installed, a silent one answers
    // "cancel" to everything and logs messages, so core never blocks.
    static Prompter &instance();
    // Installs p (not owned); nullptr goes back to the silent one.
    static void install(Prompter *p);
};
