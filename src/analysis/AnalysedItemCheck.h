#pragma once

class Dataset;
class TMDM;

// The rule every save of an analysed item passes: the item must be in the year's price
// list (with or without the project's star items); its star flag follows the list.
class AnalysedItemCheck
{
public:
    AnalysedItemCheck() = delete;
    // false (and the user told why) when the item is not in the price list.
    static bool mayBeSaved(TMDM &mdm, Dataset &analysedItems);
};
