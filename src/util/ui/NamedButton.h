#pragma once

#include <QPushButton>

// A push button known by its object name (tests and help find it so) that never becomes
// a dialog's default: Enter in a grid or a field must not press it.
inline QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
