#pragma once

#include <QVector>
#include <QtGlobal>

class TMDM;

// The 65-percent items: the largest items of the estimate that together make up its
// bulk. Walking the items from the smallest amount upward, every item from the one at
// which the running sum first reaches 35 percent of the total is marked, that one included.
class SixtyFivePercent
{
public:
    // amounts in ascending order; the marks in the same order.
    static QVector<bool> marks(const QVector<qint64> &ascendingAmounts);

    explicit SixtyFivePercent(TMDM &mdm) : m_mdm(mdm) {}
    // Stores every analysed item's estimate amount (Mablagh) and mark (IsIn65), whatever
    // filter the analysed items show, and keeps the estimate total in the data module.
    void compute();

private:
    TMDM &m_mdm;
};
