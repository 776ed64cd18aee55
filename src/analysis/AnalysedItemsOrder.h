#pragma once

#include <QString>

// The order of the analysed items view: its query ends with the order list, which the
// 65-percent computation and table 1 replace.
class AnalysedItemsOrder
{
public:
    AnalysedItemsOrder() = delete;

    // Discipline, chapter, item: the order the view is designed with.
    static const QString Design;
    // Largest estimate amount first, as the 65-percent computation leaves the view.
    static const QString Descending;

    // sql with everything after its last "ORDER BY" replaced by order.
    static QString withOrder(const QString &sql, const QString &order);
};
