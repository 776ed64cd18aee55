#include "analysis/SixtyFivePercent.h"

#include "analysis/AnalysedItemsOrder.h"
#include "analysis/AnalysisPrice.h"
#include "data/TMDM.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <algorithm>
#include <numeric>

QVector<bool> SixtyFivePercent::marks(const QVector<qint64> &ascendingAmounts)
{
    const qint64 total = std::accumulate(ascendingAmounts.begin(), ascendingAmounts.end(), qint64(0));
    QVector<bool> out;
    out.reserve(ascendingAmounts.size());
    qint64 running = 0;
    for (const qint64 amount : ascendingAmounts) {
        running += amount;
        // running ≥ 0.35 × total, in whole numbers: 100 × running ≥ 35 × total.
        out << (running * 100 >= total * 35);
    }
    return out;
}

void SixtyFivePercent::compute()
{
    // Walked from the designed order, so that items of equal amount always keep the same
    // order whatever order the view was left in.
    QueryDataset &view = *m_mdm.AQProjAnalyse;
    view.setSql(AnalysedItemsOrder::withOrder(view.sql(), AnalysedItemsOrder::Design));
    view.refresh();

    struct Item
    {
        qint64 id;
        long double exact;
        qint64 amount;
    };
    QVector<Item> items;
    items.reserve(view.recordCount());
    const int phi = view.fieldIndex(QStringLiteral("phi"));
    const int qty = view.fieldIndex(QStringLiteral("Qty"));
    const int mantaghe = view.fieldIndex(QStringLiteral("ZaribMantaghe"));
    const int sayer = view.fieldIndex(QStringLiteral("ZaribSayer"));
    const int id = view.fieldIndex(QStringLiteral("ProjAnayse.Id"));
    for (int r = 0; r < view.recordCount(); ++r) {
        const long double exact = static_cast<long double>(Money::fromVariant(view.valueAt(r, phi)).roundedRials())
                                  * view.numberAt(r, qty) * view.numberAt(r, mantaghe) * view.numberAt(r, sayer);
        items << Item{Dataset::toInt(view.valueAt(r, id)), exact, AnalysisPrice::roundHalfEven(exact)};
    }
    // Ties keep the order in which the view returns them.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.exact < b.exact; });

    QVector<qint64> amounts;
    for (const Item &i : items)
        amounts << i.amount;
    m_mdm.JameMablaghBaravord = std::accumulate(amounts.begin(), amounts.end(), qint64(0));
    const QVector<bool> in65 = marks(amounts);

    // The rows are found among all analysed items, not only those the window shows.
    TableDataset &rows = *m_mdm.ATProjAnayse;
    const QString filter = rows.filter();
    const bool filtered = rows.isFiltered();
    rows.setFiltered(false);
    if (!rows.isActive())
        rows.open();
    rows.disableControls();
    try {
        m_mdm.ADOConnectionProject->bulk([&] {
            for (int i = 0; i < items.size(); ++i) {
                if (!rows.locate(QStringLiteral("ID"), items[i].id))
                    continue;
                rows.setValue(QStringLiteral("Mablagh"), Money::fromRials(items[i].amount).toVariant());
                rows.setValue(QStringLiteral("IsIn65"), in65[i]);
                if (rows.post() != Dataset::PostResult::Posted)
                    break;
            }
        });
    } catch (...) {
        rows.enableControls();
        throw;
    }
    rows.enableControls();
    rows.setFilter(filter);
    rows.setFiltered(filtered);
    rows.refresh();
    // The view is left largest item first, as table 1 lists them.
    view.setSql(AnalysedItemsOrder::withOrder(view.sql(), AnalysedItemsOrder::Descending));
    view.refresh();
}
