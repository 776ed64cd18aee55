/*
 * Finds a widget's help context by walking up to its window and opens the matching page under
 * help/ in the desktop's viewer. The event filter, installed on the application, turns a plain F1
 * into such a request.
 */
#include "app/ui/HelpHook.h"

#include "util/ufile.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>
#include <QWidget>

namespace {

const char *const ContextProperty = "helpContext";

void openPage(const QString &name)
{
    QString page = ufile::progPath(QStringLiteral("help/") + name);
    // A context without its own page, such as a missing help/7.html, falls back to the index page.
    if (!QFileInfo::exists(page))
        page = ufile::progPath(QStringLiteral("help/index.html"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

} // namespace

HelpHook::HelpHook(QObject *parent) : QObject(parent) {}

void HelpHook::setContext(QWidget *window, int context)
{
    window->setProperty(ContextProperty, context);
}

int HelpHook::context(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // An unset property converts to 0, so only positive numbers count as a context.
        const int n = w->property(ContextProperty).toInt();
        if (n > 0)
            return n;
        // Stopping at the window keeps a dialog without a number from taking its parent main
        // window's context.
        if (w->isWindow())
            break;
    }
    return 0;
}

void HelpHook::showIndex()
{
    openPage(QStringLiteral("index.html"));
}

void HelpHook::showTopic(int context)
{
    if (context <= 0)
        showIndex();
    else
        openPage(QString::number(context) + QStringLiteral(".html"));
}

bool HelpHook::eventFilter(QObject *watched, QEvent *event)
{
    // Key events reach the window system's window first and then the focus widget; the
    // widget is the one that knows which window asked.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift+F1 and other key combinations pass through untouched.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    showTopic(context(static_cast<QWidget *>(watched)));
    return true;
}
