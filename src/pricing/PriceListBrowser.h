#pragma once

#include "pricing/ItemFilter.h"

#include <QtGlobal>

class Dataset;
class ProjectSession;
class TMDM;

// The rules of the price-list browser over the shared datasets of the data module: which
// discipline and chapter the items view shows, the items of the user-defined lists, unit
// prices, and the star items made from the current item.
//
// The filter is set on the shared items view and stays set when the browser closes; the
// parts that need every item switch it off themselves.
class PriceListBrowser
{
public:
    enum class ListTab { ProjectLists, AllLists };

    PriceListBrowser(TMDM &mdm, ProjectSession &session);

    ListTab tab() const { return m_tab; }
    // Changing the tab alone filters nothing; the next choice in a grid does.
    void setTab(ListTab tab) { m_tab = tab; }
    StarChoice starChoice() const { return m_star; }
    void setStarChoice(StarChoice choice); // and filters the items

    // The current list of the active tab and its code; 0 when it has no rows.
    Dataset *currentList() const;
    qint64 disciplineCode() const;
    // The current chapter; 0 when the list has no chapters (the user-defined lists).
    qint64 chapterNo() const;
    QString itemFilter() const { return ItemFilter::text(disciplineCode(), chapterNo(), m_star); }

    void applyItemFilter();
    // A list was chosen in the grid of the active tab: its chapters, then its items.
    void listChosen();
    void chapterChosen() { applyItemFilter(); }
    // The window is shown: the chapters and items of the active tab's current list.
    void shown() { listChosen(); }

    // The user-defined lists (codes 91 to 94, on the tab of all lists) take new items and
    // lose them; anything else is refused with a message and false.
    bool userListChosen() const;
    // Appends the new item's row to the price list, in the current list and chapter.
    bool beginNewUserItem();
    // Saves (accepted) or drops the new item's row; true when it was saved. A row the
    // database refuses stays in editing so that nothing typed is lost.
    bool finishNewUserItem(bool accepted);
    void deleteUserItem();

    // Asks for the current item's new unit price and stores it in the year's price list.
    void changeUnitPrice();

    // A new star item in the current chapter, numbered after the last item shown; false
    // when no project is open. The caller shows the star items window.
    bool addStarItemToChapter();
    // An agreed-price row for the current item; false when no project is open or no item
    // is current.
    bool priceCurrentStarItem();

private:
    void requeryItems(qint64 priceListId);

    TMDM &m_mdm;
    ProjectSession &m_session;
    ListTab m_tab = ListTab::ProjectLists;
    StarChoice m_star = StarChoice::All;
};
