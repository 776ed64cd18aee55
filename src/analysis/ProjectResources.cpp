#include "analysis/ProjectResources.h"

#include "analysis/AnalysisPrice.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <algorithm>

void ProjectResources::showCategory(int category)
{
    m_category = category;
    const QString filter = QStringLiteral("Category = ") + QString::number(category);
    for (Dataset *ds : {static_cast<Dataset *>(m_mdm.ATProjRes), static_cast<Dataset *>(m_mdm.ATQJustRes)}) {
        ds->setFiltered(false);
        ds->applyFilter(filter);
    }
}

qint64 ProjectResources::newResourceCode() const
{
    const qint64 published =
        m_mdm.ADOConnectionPriceList->scalar(QStringLiteral("SELECT max(Code) FROM QJustRes")).toLongLong();
    const qint64 own = m_mdm.ADOConnectionProject->scalar(QStringLiteral("SELECT max(PRCode) FROM ProjRes")).toLongLong();
    return std::max(published + 1, own) + 1;
}

bool ProjectResources::saveNewResource()
{
    TableDataset &res = *m_mdm.ATProjRes;
    res.setValue(QStringLiteral("PRCode"), newResourceCode());
    res.setValue(QStringLiteral("Category"), m_category > 0 ? m_category : 1);
    const bool saved = res.post() == Dataset::PostResult::Posted;
    if (saved)
        m_mdm.AQProjRes->refresh();
    return saved;
}

bool ProjectResources::applyCoefficient(const QString &text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    if (!ok) {
        Prompter::instance().message(QStringLiteral("«%1» عدد معتبری نیست.").arg(text.trimmed()));
        return false;
    }
    TableDataset &res = *m_mdm.ATProjRes;
    if (!res.isActive())
        res.open();
    res.disableControls();
    try {
        m_mdm.ADOConnectionProject->bulk([&] {
            for (bool more = res.first(); more && !res.eof(); more = res.next()) {
                const long double price = static_cast<long double>(res.asMoney(QStringLiteral("phiP")).roundedRials());
                res.setValue(QStringLiteral("phiP"), AnalysisPrice::roundHalfEven(price * factor));
                if (res.post() != Dataset::PostResult::Posted)
                    break;
            }
        });
    } catch (...) {
        res.enableControls();
        throw;
    }
    res.enableControls();
    res.refresh();
    m_mdm.AQProjRes->refresh();
    return true;
}
