#pragma once

#include <QtGlobal>

class TMDM;

// The contractor's analysis of the analysed items: their resource rows, taken from the
// analysis the price list publishes, the project's resources they use, and the prices
// computed from them. Bulk commands walk the analysed items and save each row at once.
class ItemAnalysis
{
public:
    explicit ItemAnalysis(TMDM &mdm) : m_mdm(mdm) {}

    // The item of the current analysed row (as being edited, when it is).
    qint64 currentItem() const;

    // Narrows the resource rows view to item (by default the current analysed item).
    void resetResourceRows();
    void resetResourceRows(qint64 item);

    // Takes the published resource code into the project's resources unless it is
    // there already (the project keeps the first price it took). false, after telling
    // the user, when the code is not among the published resources.
    bool appendProjectResource(qint64 code);
    // A new saved resource row of item.
    bool appendResourceRow(qint64 item, qint64 code, double qty, double coef);
    // Both of the above, for one row of a published analysis.
    bool takeResource(qint64 item, qint64 code, double qty, double coef);

    // The published analysis rows of the item shown, into its resource rows: the current
    // row, or all of them (rows taken before are taken again).
    bool transferCurrentPublishedRow();
    bool transferAllPublishedRows();

    // Deletes every resource row of the current analysed item.
    void deleteCurrentItemRows();
    // Deletes the current row of the resource rows view.
    void deleteCurrentResourceRow();

    // For every 65-percent item in the price list: its resource rows rebuilt from the
    // published analysis and its price computed from them.
    void createFor65Items();
    // Every 65-percent item priced from its resource rows, or by its estimate unit price
    // when it has none. Items whose quantity is 0 cannot be priced so and are left as
    // they were; the user is told which.
    void updatePrices();
    // Adds the contractor's quantities of every measurement row to the analysed items,
    // appending an item not analysed yet. Stops at a row whose save is refused.
    void readQuantitiesFromMeasurement();

    // The contractor's analysis cleared: every analysed price 0 and every resource row gone.
    void clearContractorAnalysis();
    // Every project resource deleted.
    void deleteAllResources();
    // Every analysed item shown deleted; their resource rows stay.
    void deleteAllShownItems();

private:
    bool transferPublishedRow(qint64 item);
    TMDM &m_mdm;
};
