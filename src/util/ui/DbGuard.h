#pragma once

#include <functional>

class QAbstractButton;

// A window's commands end on the database engine's error: its text is shown to the user
// and the command stops there, leaving whatever it had already done.
class DbGuard
{
public:
    DbGuard() = delete;

    // Runs command; returns false when it ended on a database error (already shown). Any
    // other exception is shown the same way rather than ending the program.
    static bool run(const std::function<void()> &command);
    // Runs command, guarded, whenever button is clicked.
    static void onClick(QAbstractButton *button, std::function<void()> command);
};
