#pragma once

#include <QDialog>

// A window whose work is not in this version of the program. It is created at start in
// its place in the order, with its caption and its class name as object name, so the
// menu, the help and the order of creation already hold; the real window replaces it.
class PendingWindow : public QDialog
{
    Q_OBJECT
public:
    PendingWindow(const QString &className, const QString &caption, QWidget *parent = nullptr);
};
