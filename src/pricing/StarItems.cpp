/*
 * Guards and applies the project's star items held in the TMDM datasets. The constructor installs
 * the code check as the before-post hook of the star price-list rows, and the destructor removes
 * it, so the check is in force exactly as long as this object lives. Each apply first saves any
 * pending edit, then calls the model's routines in a fixed order and reopens the items so the
 * views read the result.
 */
#include "pricing/StarItems.h"

#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

namespace {

// A pending edit is saved before the rows are applied, so that what is on screen is what
// goes into the price list; false when the save is refused.
bool savedBeforeApply(Dataset *rows)
{
    if (!rows->isActive())
        return false;
    // An inactive dataset counts as refused; a row not in editing needs no save.
    return !rows->isEditing() || rows->post() == Dataset::PostResult::Posted;
}

} // namespace

StarItems::StarItems(TMDM &mdm) : m_mdm(mdm)
{
    m_mdm.ATStarPL->setBeforePost([this](Dataset &rows) { return newItemMayBeSaved(rows); });
}

StarItems::~StarItems()
{
    m_mdm.ATStarPL->setBeforePost({});
}

bool StarItems::newItemMayBeSaved(Dataset &newItems)
{
    const QVariant code = newItems.value(QStringLiteral("MasterItem"));
    // Only rows whose IsStarNewItem is false or null are searched, so the project's own applied
    // copies do not clash with themselves.
    const bool inList = m_mdm.ADOConnectionPriceList
                            ->scalar(QStringLiteral("SELECT 1 FROM PriceList WHERE MasterItem = ?"
                                                    " AND ifnull(IsStarNewItem, 0) = 0 LIMIT 1"),
                                     {code})
                            .isValid();
    // Skipped once the code is found in the list. Excluding the row's own ID keeps a re-saved item
    // from matching itself.
    const bool inProject = !inList
                           && m_mdm.ADOConnectionProject
                                  ->scalar(QStringLiteral("SELECT 1 FROM StarPriceList WHERE MasterItem = ?"
                                                          " AND ID <> ? LIMIT 1"),
                                           {code, QVariant::fromValue<qlonglong>(newItems.rowId())})
                                  .isValid();
    if (inList || inProject) {
        Prompter::instance().message(QStringLiteral("اين آيتم موجود است"));
        return false;
    }
    // The mark is set only after both checks pass, on the row about to be saved.
    newItems.setValue(QStringLiteral("IsStarNewItem"), true);
    return true;
}

bool StarItems::applyNewItems()
{
    if (!savedBeforeApply(m_mdm.ATStarPL))
        return false;
    // Removing before appending keeps an item from appearing twice after repeated applies. The
    // reopen comes last so the views read the new rows.
    m_mdm.RemoveStarNewItems();
    m_mdm.AppendStarNewItems();
    m_mdm.reopenItems();
    return true;
}

bool StarItems::applyNewPrices()
{
    if (!savedBeforeApply(m_mdm.ATStarPL_Phi))
        return false;
    m_mdm.EditStarNewPrice();
    m_mdm.reopenItems();
    return true;
}

void StarItems::takeChosenItem()
{
    Dataset *items = m_mdm.ATQPL;
    Dataset *prices = m_mdm.ATStarPL_Phi;
    prices->edit(); // an empty table gets its first row
    const auto item = [items](const char *field) { return items->value(QString::fromLatin1(field)); };
    prices->setValue(QStringLiteral("FaharesId"), item("Code"));
    prices->setValue(QStringLiteral("ChapterNo"), item("PriceList.ChapterNo"));
    prices->setValue(QStringLiteral("Desc"), item("Desc"));
    prices->setValue(QStringLiteral("MasterItem"), item("MasterItem"));
    prices->setValue(QStringLiteral("UnitName"), item("UnitName"));
    // The item's price is rounded to whole rials before it goes into phi.
    prices->setValue(QStringLiteral("phi"),
                     QVariant::fromValue<qlonglong>(Money::fromVariant(item("phi")).roundedRials()));
}
