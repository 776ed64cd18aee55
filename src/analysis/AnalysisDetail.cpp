/*
 * Drives one visit of the detail window over the current ATProjAnayse row. begin clears the swap
 * state and checks the price list; analyseByOtherItem puts another code into MasterItem,
 * remembering the original one; resource rows are added or saved through ItemAnalysis and
 * ATProjAnalyseDet. recompute then prices the item from AQProjAnalyseDet, restores the code and
 * posts, while cancel only restores. m_remembered of 0 means no swap is pending.
 */
#include "analysis/AnalysisDetail.h"

#include "analysis/AnalysisPrice.h"
#include "data/TMDM.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

namespace {
const QString MasterItem = QStringLiteral("MasterItem");
}

bool AnalysisDetail::begin()
{
    // Forgets any swap left over from an earlier visit.
    m_remembered = 0;
    const Dataset &list = *m_mdm.ATQPLAll; // the whole list, whatever the browser shows
    m_mdm.ATQResDetOfProjAnl->refresh();
    m_analysis.resetResourceRows();
    return list.isActive() && list.find({MasterItem}, {m_analysis.currentItem()}) >= 0;
}

void AnalysisDetail::analyseByOtherItem(qint64 chosen)
{
    TableDataset &items = *m_mdm.ATProjAnayse;
    // Only the first swap is remembered, so choosing a third item after a second still restores
    // the item's own code.
    if (m_remembered == 0)
        m_remembered = m_analysis.currentItem();
    items.edit();
    items.setValue(MasterItem, chosen);
    m_mdm.ATQResDetOfProjAnl->refresh(); // follows the code being edited
    m_analysis.resetResourceRows(chosen);
}

bool AnalysisDetail::addResource(qint64 code)
{
    const bool done = m_analysis.takeResource(m_analysis.currentItem(), code, 0, 1);
    m_analysis.resetResourceRows();
    return done;
}

bool AnalysisDetail::saveResourceRow(double qty, double coef)
{
    const Dataset &view = *m_mdm.AQProjAnalyseDet;
    if (!view.isActive() || view.currentIndex() < 0)
        return false;
    TableDataset &rows = *m_mdm.ATProjAnalyseDet;
    if (!rows.isActive())
        rows.open();
    bool saved = false;
    // The table row is found by the ID on the view's current row; when no row matches, nothing is
    // posted but the rows are still reset.
    if (rows.locate(QStringLiteral("ID"), view.asInt(QStringLiteral("ProjAnalyseDet.id")))) {
        rows.setValue(QStringLiteral("QtyP"), qty);
        rows.setValue(QStringLiteral("CoefP"), coef);
        saved = rows.post() == Dataset::PostResult::Posted;
    }
    // The view's position is taken before resetResourceRows and moved to afterwards, so the cursor
    // returns to the same row index.
    const int at = view.currentIndex();
    m_analysis.resetResourceRows();
    m_mdm.AQProjAnalyseDet->moveTo(at);
    return saved;
}

bool AnalysisDetail::recompute()
{
    m_analysis.resetResourceRows();
    // The price is summed before restoreCode, so after a swap it comes from the other item's
    // resource rows.
    const qint64 price = AnalysisPrice::unitPrice(*m_mdm.AQProjAnalyseDet);
    TableDataset &items = *m_mdm.ATProjAnayse;
    items.edit();
    items.setValue(QStringLiteral("phiP"), Money::fromRials(price).toVariant());
    // The code is put back before posting, so the saved row keeps the item's own code together
    // with the price just computed.
    restoreCode();
    return items.post() == Dataset::PostResult::Posted;
}

void AnalysisDetail::cancel()
{
    restoreCode();
}

void AnalysisDetail::restoreCode()
{
    if (m_remembered == 0)
        return;
    m_mdm.ATProjAnayse->setValue(MasterItem, m_remembered);
    m_remembered = 0;
    m_mdm.ATQResDetOfProjAnl->refresh();
}
