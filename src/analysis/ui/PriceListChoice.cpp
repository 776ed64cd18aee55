/*
 * Calls the sibling price-list browser's GetItem by name, starting at the current code. On a
 * confirmed pick it returns the MasterItem of the price-list dataset's current row.
 */
#include "analysis/ui/PriceListChoice.h"

#include "util/ui/SiblingWindow.h"
#include "data/TMDM.h"
#include "util/db/TableDataset.h"

#include <QMetaObject>

qint64 PriceListChoice::choose(QWidget *window, TMDM &mdm, qint64 current)
{
    QWidget *browser = siblingWindow<QWidget>(window, "TFahares");
    bool chosen = false;
    if (!browser || !QMetaObject::invokeMethod(browser, "GetItem", Q_RETURN_ARG(bool, chosen), Q_ARG(qint64, current))
        || !chosen)
        return 0;
    return mdm.ATQPL->asInt(QStringLiteral("MasterItem"));
}
