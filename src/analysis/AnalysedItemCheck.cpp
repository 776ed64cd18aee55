/*
 * Looks up the analysed item's MasterItem in ATQPL and sets the item's IsStar from either of the
 * list's two star flags, refusing with a message when the item is not found.
 */
#include "analysis/AnalysedItemCheck.h"

#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/TableDataset.h"

bool AnalysedItemCheck::mayBeSaved(TMDM &mdm, Dataset &items)
{
    const qint64 item = items.asInt(QStringLiteral("MasterItem"));
    Dataset &list = *mdm.ATQPL;
    // Dropping the filter makes the search cover the whole list, not only the rows a filter
    // leaves; the filter is not put back.
    if (list.isFiltered())
        list.setFiltered(false);
    // Searched, not moved: a browser bound to the items view keeps its place.
    const int at = list.isActive() ? list.find({QStringLiteral("MasterItem")}, {item}) : -1;
    if (at < 0) {
        Prompter::instance().message(QStringLiteral("آیتم در فهارس موجود نیست"));
        return false;
    }
    items.setValue(QStringLiteral("IsStar"), Dataset::toBool(list.valueAt(at, QStringLiteral("IsStarNewItem")))
                                                 || Dataset::toBool(list.valueAt(at, QStringLiteral("IsStarPriceItem"))));
    return true;
}
