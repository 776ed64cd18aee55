/*
 * Keeps ticks as the Status column of RELS rows in the price-list file and turns them into
 * measurement rows through MeasurementEntry. showFor narrows the query AQ to one master item, and
 * setTicked writes Status and re-reads the views. addTicked reads every tick, appends one row per
 * tick in a bulk on the project connection, then clears only the ticks whose rows were saved in a
 * second bulk on the price-list connection.
 */
#include "measurement/RelatedItems.h"

#include "data/TMDM.h"
#include "measurement/MeasurementEntry.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <QList>
#include <QPair>
#include <QSqlQuery>

RelatedItems::RelatedItems(TMDM &mdm) : m_mdm(mdm) {}

QString RelatedItems::filterFor(qint64 item)
{
    // Item 10101 gives "masterItemMain=10101".
    return QStringLiteral("masterItemMain=%1").arg(item);
}

void RelatedItems::showFor(qint64 item)
{
    Dataset *aq = m_mdm.AQ;
    // The filter is set while the query is closed, so the next open reads only the related items.
    aq->close();
    aq->setFilter(filterFor(item));
    aq->setFiltered(true);
    aq->open();
}

void RelatedItems::setTicked(qint64 relsId, bool ticked)
{
    m_mdm.ADOConnectionPriceList->exec(QStringLiteral("UPDATE RELS SET Status = ? WHERE ID = ?"),
                                       {ticked ? 1 : 0, relsId});
    reread();
}

void RelatedItems::reread()
{
    if (m_mdm.AQ->isActive())
        m_mdm.AQ->refresh();
    if (m_mdm.ATRELS->isActive())
        m_mdm.ATRELS->refresh();
}

RelatedItems::Added RelatedItems::addTicked(MeasurementEntry &entry)
{
    QList<QPair<qint64, qint64>> ticked; // RELS.ID, masterItemDet
    QSqlQuery q = m_mdm.ADOConnectionPriceList->select(
        QStringLiteral("SELECT ID, masterItemDet FROM RELS WHERE ifnull(Status, 0) <> 0 ORDER BY ID"));
    while (q.next())
        ticked.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    q.finish();

    Added added;
    Dataset &rows = *m_mdm.ATRizMetre;
    // A pending row that cannot be saved stops everything before any row is added or any tick
    // cleared.
    if (rows.isEditing() && rows.post() != Dataset::PostResult::Posted) {
        added.stopped = true;
        return added;
    }
    QList<qint64> done;
    m_mdm.ADOConnectionProject->bulk([&] {
        for (const auto &[relsId, item] : ticked) {
            // appendRow gives the row the current statement, place, next row number and zero
            // coefficients; only Item is set here.
            entry.appendRow();
            rows.setValue(QStringLiteral("Item"), item);
            if (rows.post() != Dataset::PostResult::Posted) {
                // The refused row is cancelled so it does not stay pending, and its tick is not
                // added to done.
                rows.cancel();
                added.stopped = true;
                break;
            }
            done << relsId;
            ++added.rows;
        }
    });
    // Only the ticks of the items added are cleared: the rest show what is still to add.
    m_mdm.ADOConnectionPriceList->bulk([&] {
        for (const qint64 relsId : done)
            m_mdm.ADOConnectionPriceList->exec(QStringLiteral("UPDATE RELS SET Status = 0 WHERE ID = ?"), {relsId});
    });
    reread();
    if (rows.isActive())
        rows.refresh();
    return added;
}
