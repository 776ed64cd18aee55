/*
 * Builds the items view's filter text from a discipline code, a chapter number and a star choice,
 * and gives the star box captions in StarChoice order.
 */
#include "pricing/ItemFilter.h"

QString ItemFilter::text(qint64 code, qint64 chapter, StarChoice choice)
{
    // For code 5 and chapter 3 this is "(code = 5) and (PriceList.ChapterNo = 3)"; every choice
    // but All wraps it in brackets and adds its flag test.
    const QString base = QStringLiteral("(code = %1) and (PriceList.ChapterNo = %2)").arg(code).arg(chapter);
    switch (choice) {
    case StarChoice::All:
        return base;
    case StarChoice::StarPriceItems:
        return QStringLiteral("(") + base + QStringLiteral(") and (IsStarPriceItem = True)");
    case StarChoice::NewItems:
        return QStringLiteral("(") + base + QStringLiteral(") and (IsStarNewItem = True)");
    case StarChoice::AnyStar:
        return QStringLiteral("(") + base + QStringLiteral(" and  (IsStarNewItem = True) ) or (") + base
               + QStringLiteral(" and  (IsStarPriceItem = True) )");
    }
    // Reached only for a value outside the four named choices, which then filters like All.
    return base;
}

QStringList ItemFilter::choiceCaptions()
{
    return {QStringLiteral("نمايش همه"), QStringLiteral("فقط ستاره دارهاي قيمت جديد"), QStringLiteral("فقط ستاره دارهاي آيتم جديد"), QStringLiteral("فقط ستاره دارها")};
}
