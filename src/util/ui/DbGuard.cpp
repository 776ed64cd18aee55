#include "util/ui/DbGuard.h"

#include "util/Prompter.h"
#include "util/db/DbError.h"
#include "util/db/EngineErrorText.h"

#include <QAbstractButton>

bool DbGuard::run(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const DbError &e) {
        // The engine's own English is said in Persian, with its words as the detail; the
        // program's own texts are shown as they are.
        const bool fromEngine = EngineErrorText::kind(e.text()) != EngineErrorText::Kind::Other;
        Prompter::instance().message(fromEngine ? EngineErrorText::persian(e.text()) : e.text());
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
