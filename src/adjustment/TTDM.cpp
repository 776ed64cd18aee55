#include "adjustment/TTDM.h"

#include "util/db/DbConnection.h"

#include <QPointer>

namespace {

QPointer<TTDM> firstModule;

} // namespace

TTDM::TTDM(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DMT"));
    if (!firstModule)
        firstModule = this;
    ADOConnectionTadilProj = new DbConnection(QStringLiteral("ADOConnectionTadilProj"), this);
    ADOConnectionTadilProg = new DbConnection(QStringLiteral("ADOConnectionTadilProg"), this);
}

TTDM::~TTDM() = default;

TTDM *TTDM::instance()
{
    return firstModule;
}
