#include "util/ui/DbGuard.h"

#include "util/Prompter.h"
#include "util/db/DbError.h"

#include <QAbstractButton>

bool DbGuard::run(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const DbError &e) {
        Prompter::instance().message(e.text());
        return false;
    } catch (const std::exception &e) {
        // Anything else thrown must not leave through Qt's event loop either.
        Prompter::instance().message(QString::fromUtf8(e.what()));
        return false;
    }
}

void DbGuard::onClick(QAbstractButton *button, std::function<void()> command)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [command = std::move(command)] { run(command); });
}
