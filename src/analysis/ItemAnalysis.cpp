/*
 * Maintains the contractor's side of the analysis in the project file through TMDM's datasets:
 * analysed items (ProjAnayse), their resource rows (ProjAnalyseDet) and the project's resources
 * (ProjRes). Most commands walk a dataset with its views held back by QuietWalk, inside the
 * project connection's bulk call, and post each row as they go, stopping at the first post that is
 * refused. After any change, resetResourceRows narrows the resource rows view AQProjAnalyseDet to
 * one item. AnalysisPrice::unitPrice reads whatever that view holds, so the view must be narrowed
 * to the item before its price is computed.
 */
#include "analysis/ItemAnalysis.h"

#include "analysis/AnalysisPrice.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

const QString MasterItem = QStringLiteral("MasterItem");

// Holds back the views bound to a dataset for the length of a walk.
class QuietWalk
{
public:
    // Controls are re-enabled in the destructor, so a walk ended by a return or an exception still
    // leaves the views live.
    explicit QuietWalk(Dataset &ds) : m_ds(ds) { m_ds.disableControls(); }
    ~QuietWalk() { m_ds.enableControls(); }
    QuietWalk(const QuietWalk &) = delete;
    QuietWalk &operator=(const QuietWalk &) = delete;

private:
    Dataset &m_ds;
};

} // namespace

qint64 ItemAnalysis::currentItem() const
{
    return m_mdm.ATProjAnayse->asInt(MasterItem);
}

void ItemAnalysis::resetResourceRows()
{
    resetResourceRows(currentItem());
}

void ItemAnalysis::resetResourceRows(qint64 item)
{
    // The view is closed before its filter changes and reopened afterwards, so it re-reads only
    // the given item's rows.
    QueryDataset &rows = *m_mdm.AQProjAnalyseDet;
    rows.close();
    rows.setFilter(QStringLiteral("ProjAnalyseDet.masteritem = ") + QString::number(item));
    rows.setFiltered(true);
    rows.open();
}

bool ItemAnalysis::appendProjectResource(qint64 code)
{
    // Read from the files: the resources window may show one category of either list.
    if (m_mdm.ADOConnectionProject->scalar(QStringLiteral("SELECT count(*) FROM ProjRes WHERE PRCode = ?"), {code}).toLongLong() > 0)
        return true;
    // Only the first matching published row is used; its price, category, description and unit are
    // copied into a new project resource.
    QSqlQuery published = m_mdm.ADOConnectionPriceList->select(
        QStringLiteral("SELECT phi, Category, \"Desc\", UnitName FROM QJustRes WHERE Code = ?"), {code});
    if (!published.next()) {
        Prompter::instance().message(QStringLiteral("منبع ") + QString::number(code)
                                     + QStringLiteral(" در فهرست منابع موجود نيست"));
        return false;
    }
    TableDataset &res = *m_mdm.ATProjRes;
    if (!res.isActive())
        res.open();
    res.append();
    res.setValue(QStringLiteral("PRCode"), code);
    res.setValue(QStringLiteral("phiP"), Money::fromVariant(published.value(0)).roundedRials());
    res.setValue(QStringLiteral("Category"), published.value(1));
    res.setValue(QStringLiteral("ResDesc"), published.value(2));
    res.setValue(QStringLiteral("UnitName"), published.value(3));
    // The price-list query is finished before the post, once all its values have been copied.
    published.finish();
    return res.post() == Dataset::PostResult::Posted;
}

bool ItemAnalysis::appendResourceRow(qint64 item, qint64 code, double qty, double coef)
{
    TableDataset &rows = *m_mdm.ATProjAnalyseDet;
    if (!rows.isActive())
        rows.open();
    rows.append();
    rows.setValue(MasterItem, item);
    rows.setValue(QStringLiteral("ResCode"), code);
    rows.setValue(QStringLiteral("QtyP"), qty);
    rows.setValue(QStringLiteral("CoefP"), coef);
    return rows.post() == Dataset::PostResult::Posted;
}

bool ItemAnalysis::takeResource(qint64 item, qint64 code, double qty, double coef)
{
    // Short-circuit: the resource row is added only when the resource is already in the project or
    // was just taken into it.
    return appendProjectResource(code) && appendResourceRow(item, code, qty, coef);
}

bool ItemAnalysis::transferPublishedRow(qint64 item)
{
    // Reads the current row of the published analysis dataset; callers position it first.
    const Dataset &published = *m_mdm.ATQResDetOfProjAnl;
    return takeResource(item, published.asInt(QStringLiteral("Code")), published.asDouble(QStringLiteral("Qty")),
                        published.asDouble(QStringLiteral("Coef")));
}

bool ItemAnalysis::transferCurrentPublishedRow()
{
    Dataset &published = *m_mdm.ATQResDetOfProjAnl;
    const qint64 item = currentItem();
    bool done = false;
    // Without a current published row nothing is taken and false is returned, but the rows view is
    // still narrowed to the item.
    if (published.isActive() && published.currentIndex() >= 0)
        m_mdm.ADOConnectionProject->bulk([&] { done = transferPublishedRow(item); });
    resetResourceRows(item);
    return done;
}

bool ItemAnalysis::transferAllPublishedRows()
{
    Dataset &published = *m_mdm.ATQResDetOfProjAnl;
    const qint64 item = currentItem();
    // Starts as true, so an inactive or empty published dataset reports success.
    bool done = true;
    if (published.isActive()) {
        QuietWalk quiet(published);
        m_mdm.ADOConnectionProject->bulk([&] {
            // The first row that cannot be taken ends the walk, and done stays false.
            for (bool more = published.first(); more && !published.eof(); more = published.next())
                if (!(done = transferPublishedRow(item)))
                    break;
        });
    }
    resetResourceRows(item);
    return done;
}

void ItemAnalysis::deleteCurrentItemRows()
{
    const qint64 item = currentItem();
    // The rows are deleted by SQL rather than through the dataset, so the table dataset is re-read
    // to drop the rows it still buffers.
    m_mdm.ADOConnectionProject->exec(QStringLiteral("DELETE FROM ProjAnalyseDet WHERE MasterItem = ?"), {item});
    if (m_mdm.ATProjAnalyseDet->isActive())
        m_mdm.ATProjAnalyseDet->refresh();
    resetResourceRows(item);
}

void ItemAnalysis::deleteCurrentResourceRow()
{
    const Dataset &view = *m_mdm.AQProjAnalyseDet;
    if (!view.isActive() || view.currentIndex() < 0)
        return;
    // The row's ID is read from the view and then located in the table dataset, which is the one
    // that removes it.
    const qint64 id = view.asInt(QStringLiteral("ProjAnalyseDet.id"));
    TableDataset &rows = *m_mdm.ATProjAnalyseDet;
    if (!rows.isActive())
        rows.open();
    if (rows.locate(QStringLiteral("ID"), id))
        rows.remove();
    resetResourceRows();
}

void ItemAnalysis::createFor65Items()
{
    TableDataset &items = *m_mdm.ATProjAnayse;
    Dataset &published = *m_mdm.ATQResDetOfProjAnl;
    const Dataset &list = *m_mdm.ATQPLAll; // the whole list, whatever the browser shows
    QuietWalk quietItems(items);
    QuietWalk quietPublished(published);
    m_mdm.ADOConnectionProject->bulk([&] {
        for (bool more = items.first(); more && !items.eof(); more = items.next()) {
            const qint64 item = currentItem();
            // Skips items not marked as 65-percent items and items absent from the whole price
            // list; the list is searched, so a browser filter does not hide an item.
            if (!items.asBool(QStringLiteral("IsIn65")) || list.find({MasterItem}, {item}) < 0)
                continue;
            // currentItem is the walked row here, so exactly this item's old resource rows go.
            deleteCurrentItemRows();
            // The published dataset is refreshed before it is walked for the item now current.
            published.refresh();
            for (bool row = published.first(); row && !published.eof(); row = published.next())
                if (!transferPublishedRow(item))
                    return;
            // The view must hold this item's new rows before unitPrice reads them.
            resetResourceRows(item);
            items.setValue(QStringLiteral("phiP"), Money::fromRials(AnalysisPrice::unitPrice(*m_mdm.AQProjAnalyseDet)).toVariant());
            if (items.post() != Dataset::PostResult::Posted)
                return;
        }
    });
}

void ItemAnalysis::updatePrices()
{
    TableDataset &items = *m_mdm.ATProjAnayse;
    QStringList unpriced;
    {
        QuietWalk quiet(items);
        m_mdm.ADOConnectionProject->bulk([&] {
            for (bool more = items.first(); more && !items.eof(); more = items.next()) {
                if (!items.asBool(QStringLiteral("IsIn65")))
                    continue;
                // Narrows the view to the walked item, since the no-argument form uses the current
                // row.
                resetResourceRows();
                qint64 price = AnalysisPrice::unitPrice(*m_mdm.AQProjAnalyseDet);
                // With no positive price from the resource rows, the estimate amount divided by
                // the quantity is used. For example, a Mablagh of 1,000,000 with Qty 3 gives
                // 333,333.33, which rounds to 333,333. A quantity of 0 would divide by zero, so
                // that item is only listed.
                if (price <= 0) {
                    const double qty = items.asDouble(QStringLiteral("Qty"));
                    if (qty == 0.0) {
                        unpriced << QString::number(currentItem());
                        continue;
                    }
                    price = AnalysisPrice::roundHalfEven(
                        static_cast<long double>(items.asMoney(QStringLiteral("Mablagh")).roundedRials()) / qty);
                }
                items.setValue(QStringLiteral("phiP"), Money::fromRials(price).toVariant());
                if (items.post() != Dataset::PostResult::Posted)
                    return;
            }
        });
    }
    // The message comes after the inner block, so QuietWalk has already re-enabled the views by
    // then.
    if (!unpriced.isEmpty())
        Prompter::instance().message(QStringLiteral("مقدار اين آيتم ها صفر است و قيمت آنها بروز نشد: ")
                                     + unpriced.join(QStringLiteral("، ")));
}

void ItemAnalysis::readQuantitiesFromMeasurement()
{
    QueryDataset &measurement = *m_mdm.AQRizMetre;
    // The measurement view's filter is saved here and restored at the end, so the walk sees every
    // measurement row.
    const QString measurementFilter = measurement.filter();
    const bool measurementFiltered = measurement.isFiltered();
    measurement.setFiltered(false); // re-reads an open view that was filtered
    // setFiltered(false) re-reads only an open, filtered view; every other case needs an explicit
    // refresh.
    if (!measurementFiltered || !measurement.isActive())
        measurement.refresh();

    // An item hidden by the window's filter is still found, so it never gets a second row.
    TableDataset &items = *m_mdm.ATProjAnayse;
    // The items' filter is switched off for the walk and restored afterwards.
    const bool itemsFiltered = items.isFiltered();
    items.setFiltered(false);
    if (!items.isActive())
        items.open();

    // Field indexes are looked up once, and each measurement row is then read by index.
    const int itemField = measurement.fieldIndex(QStringLiteral("MasterItem"));
    const int valueField = measurement.fieldIndex(QStringLiteral("ValueP"));
    {
        QuietWalk quiet(items);
        m_mdm.ADOConnectionProject->bulk([&] {
            for (int r = 0; r < measurement.recordCount(); ++r) {
                const qint64 item = Dataset::toInt(measurement.valueAt(r, itemField));
                const double quantity = measurement.numberAt(r, valueField);
                // Quantities add up: an item with Qty 10 and two measurement rows of 2.5 each ends
                // at 15.
                if (items.locate(MasterItem, item)) {
                    items.setValue(QStringLiteral("Qty"), items.asDouble(QStringLiteral("Qty")) + quantity);
                } else {
                    items.append();
                    items.setValue(MasterItem, item);
                    items.setValue(QStringLiteral("Qty"), quantity);
                }
                // The refused edit is cancelled before stopping, so the dataset is not left in
                // edit mode; rows posted earlier stay.
                if (items.post() != Dataset::PostResult::Posted) {
                    items.cancel();
                    return;
                }
            }
        });
    }
    items.setFiltered(itemsFiltered);
    measurement.setFilter(measurementFilter);
    measurement.setFiltered(measurementFiltered);
}

void ItemAnalysis::clearContractorAnalysis()
{
    DbConnection &db = *m_mdm.ADOConnectionProject;
    // Both statements run in one bulk call, so prices and resource rows are cleared together.
    db.bulk([&] {
        db.exec(QStringLiteral("UPDATE ProjAnayse SET phiP = 0"));
        db.exec(QStringLiteral("DELETE FROM ProjAnalyseDet"));
    });
    // Both table datasets are re-read because the SQL bypassed their buffers.
    for (Dataset *ds : {static_cast<Dataset *>(m_mdm.ATProjAnayse), static_cast<Dataset *>(m_mdm.ATProjAnalyseDet)})
        if (ds->isActive())
            ds->refresh();
    resetResourceRows();
}

void ItemAnalysis::deleteAllResources()
{
    // The SQL bypasses both resource datasets, so each open one is re-read.
    m_mdm.ADOConnectionProject->exec(QStringLiteral("DELETE FROM ProjRes"));
    for (Dataset *ds : {static_cast<Dataset *>(m_mdm.ATProjRes), static_cast<Dataset *>(m_mdm.AQProjRes)})
        if (ds->isActive())
            ds->refresh();
    resetResourceRows();
}

void ItemAnalysis::deleteAllShownItems()
{
    TableDataset &items = *m_mdm.ATProjAnayse;
    if (!items.isActive())
        return;
    QuietWalk quiet(items);
    m_mdm.ADOConnectionProject->bulk([&] {
        // The first row is removed again and again until none is left. With a filter on, only the
        // rows it shows go, and a refused removal stops the loop.
        while (!items.isEmpty()) {
            items.first();
            if (!items.remove())
                break;
        }
    });
}
