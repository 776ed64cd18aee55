/*
 * Handles the project-resources window: showing one category from both the project's resources and
 * the published ones, giving a new resource its code, and scaling every project price by a typed
 * factor. The category chosen by showCategory is remembered and used by saveNewResource for new
 * rows.
 */
#include "analysis/ProjectResources.h"

#include "analysis/AnalysisPrice.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/TypedNumber.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <algorithm>
#include <cmath>

void ProjectResources::showCategory(int category)
{
    m_category = category;
    const QString filter = QStringLiteral("Category = ") + QString::number(category);
    // The same category filter is applied to both lists, each turned unfiltered first.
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
    // The new code is above both maxima and at least two above the published one. For example,
    // published 500 and own 503 give 504, while published 500 and own 400 give 502.
    return std::max(published + 1, own) + 1;
}

bool ProjectResources::saveNewResource()
{
    TableDataset &res = *m_mdm.ATProjRes;
    res.setValue(QStringLiteral("PRCode"), newResourceCode());
    // With no category chosen (0 or less), a new resource goes into category 1.
    res.setValue(QStringLiteral("Category"), m_category > 0 ? m_category : 1);
    const bool saved = res.post() == Dataset::PostResult::Posted;
    if (saved)
        m_mdm.AQProjRes->refresh();
    return saved;
}

bool ProjectResources::applyCoefficient(const QString &text)
{
    // A factor must leave every price a price: not negative and within what a typed
    // price may be. Checked for all rows first, so a refused factor changes nothing.
    const QString label = QStringLiteral("اعمال ضريب");
    // The factor must be a readable, non-negative number; otherwise the user is told why and
    // nothing changes.
    const std::optional<double> factor = TypedNumber::read(text, {.nonNegative = true});
    if (!factor) {
        Prompter::instance().message(TypedNumber::refusal(label, text, {.nonNegative = true}));
        return false;
    }
    TableDataset &res = *m_mdm.ATProjRes;
    if (!res.isActive())
        res.open();
    const int phiField = res.fieldIndex(QStringLiteral("phiP"));
    for (int r = 0; r < res.recordCount(); ++r) {
        const long double price = static_cast<long double>(Money::fromVariant(res.valueAt(r, phiField)).roundedRials());
        // A single price pushed to the typed limit or beyond refuses the whole factor, naming that
        // resource.
        if (std::fabs(price * *factor) >= TypedNumber::Limit) {
            Prompter::instance().message(
                QStringLiteral("با ضريب «%1» بهاي «%2» از %3 بيرون مي رود؛ بهاها تغيير نکرد.")
                    .arg(text.trimmed(), res.valueAt(r, QStringLiteral("ResDesc")).toString(),
                         TypedNumber::rangeText({.nonNegative = true})));
            return false;
        }
    }
    // Controls stay disabled for the whole walk; the catch re-enables them before rethrowing.
    res.disableControls();
    try {
        m_mdm.ADOConnectionProject->bulk([&] {
            for (bool more = res.first(); more && !res.eof(); more = res.next()) {
                const long double price = static_cast<long double>(res.asMoney(QStringLiteral("phiP")).roundedRials());
                // Each scaled price is rounded half-even to whole rials before it is stored.
                res.setValue(QStringLiteral("phiP"), AnalysisPrice::roundHalfEven(price * *factor));
                if (res.post() != Dataset::PostResult::Posted)
                    break;
            }
        });
    } catch (...) {
        res.enableControls();
        throw;
    }
    res.enableControls();
    // Both the table and the query view are re-read so the window shows the new prices.
    res.refresh();
    m_mdm.AQProjRes->refresh();
    return true;
}
