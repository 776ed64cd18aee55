#pragma once

#include "analysis/ItemAnalysis.h"

#include <QtGlobal>

class TMDM;

// One visit of the analysis detail window to the current analysed item. The user may
// analyse the item by another item's resources: the other code stands in the item's
// row while the window is open and the item's own code is put back when it is left.
class AnalysisDetail
{
public:
    explicit AnalysisDetail(TMDM &mdm) : m_mdm(mdm), m_analysis(mdm) {}

    // Starts a visit: the item's resource rows shown and its published analysis read.
    // false when the item is not in the price list (the window is not shown then).
    bool begin();

    // Analyse by the item chosen in the browser instead.
    void analyseByOtherItem(qint64 chosen);
    bool pickedOtherItem() const { return m_remembered != 0; }

    // A resource of the project or of the published list, with quantity 0 and coefficient 1.
    bool addResource(qint64 code);
    // The quantity and coefficient typed for the current resource row.
    bool saveResourceRow(double qty, double coef);

    // The item priced from the resource rows shown, its code put back, and saved.
    bool recompute();
    // Leaves without pricing: the item's code put back (the row stays in editing).
    void cancel();

    ItemAnalysis &analysis() { return m_analysis; }

private:
    void restoreCode();
    TMDM &m_mdm;
    ItemAnalysis m_analysis;
    qint64 m_remembered = 0;
};
