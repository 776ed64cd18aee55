#pragma once

#include <QObject>

class QWidget;

// The application-wide help request: F1 in any window opens the help page of that
// window's context number, carried by the window as a dynamic property. A window without
// a number gets the index page. Help that cannot be shown is not reported.
class HelpHook : public QObject
{
    Q_OBJECT
public:
    explicit HelpHook(QObject *parent = nullptr);

    static void setContext(QWidget *window, int context);
    static int context(const QWidget *widget); // the nearest number up to its window; 0 when none

    static void showIndex();
    static void showTopic(int context); // the index page when the topic has no page

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
