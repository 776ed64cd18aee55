#pragma once

#include <QString>
#include <QtGlobal>

// The small modal questions of the program. Each call makes its window, shows it
// modally over the active window, reads the answer and destroys the window again.
class udlg
{
public:
    udlg() = delete;

    // Shows news with up to four answer buttons (an empty caption hides its button) and
    // returns the number of the pressed button: 0 for b0, 1 for b1, 2 for b2, 3 for b3.
    // The caption cap sits between b2 and b3. A window closed without a press returns 0.
    static int ShowDlg(const QString &news, const QString &b0, const QString &b1,
                       const QString &b2, const QString &cap, const QString &b3 = QString());

    // Asks for a whole number, preset to val. Returns 1 (OK) with val set to the number
    // typed, or 2 (Cancel, Escape or the close box) with val unchanged.
    static int GetInt64(const QString &news, qint64 &val, const QString &cap);
};
