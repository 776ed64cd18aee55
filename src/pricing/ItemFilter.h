#pragma once

#include <QString>
#include <QStringList>

// Which items the browser shows within its discipline and chapter, in the order of the
// star filter box.
enum class StarChoice { All, StarPriceItems, NewItems, AnyStar };

// The filter the price-list browser sets on the items view. The texts are kept exactly
// as the browser has always built them, blanks included, since other parts of the
// program read the filter back.
class ItemFilter
{
public:
    ItemFilter() = delete;

    static QString text(qint64 code, qint64 chapter, StarChoice choice);
    // The captions of the star filter box, one per StarChoice.
    static QStringList choiceCaptions();
};
