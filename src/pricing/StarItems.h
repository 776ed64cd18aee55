#pragma once

class Dataset;
class TMDM;

// The project's star items as the star items window edits them: the check that keeps a
// new item's code from clashing, and the buttons that put the edited rows into the
// year's price list.
class StarItems
{
public:
    // Every save of a new item passes the code check from now on.
    explicit StarItems(TMDM &mdm);
    ~StarItems();
    StarItems(const StarItems &) = delete;
    StarItems &operator=(const StarItems &) = delete;

    // The check before a new item is saved. The copies of the project's own new items
    // already in the price list do not count: an applied item can be edited and saved
    // again. A code of any other item of the list, or of another new item of the project,
    // is refused with "this item exists".
    bool newItemMayBeSaved(Dataset &newItems);

    // The new items page's apply: the price list's new items become the project's.
    bool applyNewItems();
    // The agreed prices page's apply: the agreed prices are copied onto their items.
    // Prices are not reset first, so a deleted agreed price stays until the next opening.
    bool applyNewPrices();

    // Copies the item chosen in the browser (the current row of the items view) into the
    // current agreed-price row, which is put in editing and not saved.
    void takeChosenItem();

private:
    TMDM &m_mdm;
};
