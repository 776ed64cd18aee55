/*
 * Drives the price-list browser over shared datasets of the data module. The tab and star choice
 * kept here, together with the current rows of the list and chapter views, decide the filter put
 * on the items view. The user-list, unit price and star item actions each check the current rows
 * first. They then write through a dataset or straight through the price-list connection, and
 * requeryItems reopens the items view and moves back to the row concerned.
 */
#include "pricing/PriceListBrowser.h"

#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/TypedNumber.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

namespace {

// The qualified name under which the items view gives the price-list row's ID, used to delete,
// update and relocate rows.
const QString PriceListId = QStringLiteral("PriceList.ID");

bool hasCurrentRow(const Dataset *ds)
{
    // A view that is closed, empty or without a current row counts as having none.
    return ds->isActive() && ds->currentIndex() >= 0 && !ds->isEmpty();
}

qint64 currentInt(const Dataset *ds, const QString &field)
{
    return hasCurrentRow(ds) ? ds->asInt(field) : 0;
}

bool isUserListCode(qint64 code)
{
    // Inclusive at both ends: 91, 92, 93 and 94.
    return code >= 91 && code <= 94;
}

} // namespace

PriceListBrowser::PriceListBrowser(TMDM &mdm, ProjectSession &session) : m_mdm(mdm), m_session(session)
{
}

void PriceListBrowser::setStarChoice(StarChoice choice)
{
    m_star = choice;
    applyItemFilter();
}

Dataset *PriceListBrowser::currentList() const
{
    // The two list views have different types, so both are cast to Dataset for the conditional to
    // have one type.
    return m_tab == ListTab::ProjectLists ? static_cast<Dataset *>(m_mdm.ATFaharesProj)
                                          : static_cast<Dataset *>(m_mdm.ATFahares);
}

qint64 PriceListBrowser::disciplineCode() const
{
    return currentInt(currentList(), QStringLiteral("Code"));
}

qint64 PriceListBrowser::chapterNo() const
{
    return currentInt(m_mdm.ATChapters, QStringLiteral("ChapterNo"));
}

void PriceListBrowser::applyItemFilter()
{
    if (m_mdm.ATQPL->isActive())
        m_mdm.ATQPL->applyFilter(itemFilter());
}

void PriceListBrowser::listChosen()
{
    // Every number in a filter is one the program holds, never text the user typed.
    if (m_mdm.ATChapters->isActive())
        m_mdm.ATChapters->applyFilter(QStringLiteral("faharesid = %1").arg(disciplineCode()));
    // Runs after the chapters are narrowed, since itemFilter reads its chapter from the chapters
    // view's current row.
    applyItemFilter();
}

bool PriceListBrowser::userListChosen() const
{
    // Only the tab of all lists counts, even when the same code is current on the project tab.
    if (m_tab == ListTab::AllLists && isUserListCode(disciplineCode()))
        return true;
    Prompter::instance().message(QStringLiteral("در فهارس 91 تا 93 قابل اجراست"));
    return false;
}

bool PriceListBrowser::beginNewUserItem()
{
    if (!userListChosen())
        return false;
    Dataset *rows = m_mdm.ATPL;
    // Opened here if it is not open yet, so append has an active dataset.
    if (!rows->isActive())
        rows->open();
    rows->append();
    if (rows->state() != Dataset::State::Insert)
        return false; // an earlier row still waits in editing and was not saved
    // The new row takes the current list and chapter; chapterNo gives 0 where the list has no
    // chapters.
    rows->setValue(QStringLiteral("FaharesId"), disciplineCode());
    rows->setValue(QStringLiteral("ChapterNo"), chapterNo());
    return true;
}

bool PriceListBrowser::finishNewUserItem(bool accepted)
{
    Dataset *rows = m_mdm.ATPL;
    // With no row in editing there is nothing to save or drop, so the answer is passed back
    // unchanged.
    if (!rows->isEditing())
        return accepted;
    if (!accepted) {
        rows->cancel();
        return false;
    }
    if (rows->post() != Dataset::PostResult::Posted)
        return false;
    // Reopens the items view and moves to the new row by its ID.
    requeryItems(rows->rowId());
    return true;
}

void PriceListBrowser::deleteUserItem()
{
    if (!userListChosen())
        return;
    Dataset *items = m_mdm.ATQPL;
    if (!hasCurrentRow(items))
        return; // nothing chosen, nothing to delete
    // Deleted straight through the price-list connection by the row's ID; requeryItems(0) then
    // reopens the view without looking for a row.
    m_mdm.ADOConnectionPriceList->exec(QStringLiteral("DELETE FROM PriceList WHERE ID = ?"),
                                       {items->value(PriceListId)});
    requeryItems(0);
}

void PriceListBrowser::changeUnitPrice()
{
    Dataset *items = m_mdm.ATQPL;
    if (!hasCurrentRow(items))
        return;
    // The current price, rounded to whole rials, is what the prompt starts from and is replaced by
    // what the user enters.
    qint64 price = items->asMoney(QStringLiteral("phi")).roundedRials();
    if (Prompter::instance().getInt64(QStringLiteral("مقدار جدید را وارد نمایید"), price, QStringLiteral("ورودي")) != 1)
        return; // the price stays as it was
    // Negative values and values at or above TypedNumber::Limit are refused with the standard text
    // for a non-negative whole number.
    if (price < 0 || price >= qint64(TypedNumber::Limit)) {
        Prompter::instance().message(
            TypedNumber::refusal(QStringLiteral("في"), QString::number(price), {.nonNegative = true, .whole = true}));
        return;
    }
    const qint64 id = items->asInt(PriceListId);
    // Both values are passed as qlonglong, so the statement gets 64-bit integers.
    m_mdm.ADOConnectionPriceList->exec(QStringLiteral("UPDATE PriceList SET phi = ? WHERE ID = ?"),
                                       {QVariant::fromValue<qlonglong>(price), QVariant::fromValue<qlonglong>(id)});
    // Reopens the items view and returns to the same item.
    requeryItems(id);
}

bool PriceListBrowser::addStarItemToChapter()
{
    if (m_session.CheckIsCloseProj())
        return false;
    Dataset *items = m_mdm.ATQPL;
    // The unit is read before last() below moves the current row, so it comes from the item the
    // user chose; with no current item it is empty.
    const QString unit = hasCurrentRow(items) ? items->asString(QStringLiteral("UnitName")) : QString();
    const qint64 code = disciplineCode();
    // With code 5 and chapter 3, an empty chapter's new star item gets MasterItem 5 * 1000000 + 3
    // * 10000 + 1 = 5030001; otherwise the last shown MasterItem plus 1.
    const qint64 chapter = chapterNo();
    // The list is ordered by code and limited to the chapter shown, so its last row holds
    // the highest code shown. An empty chapter starts at its first code.
    const qint64 masterItem = items->isActive() && items->last() ? items->asInt(QStringLiteral("MasterItem")) + 1
                                                                 : code * 1000000 + chapter * 10000 + 1;
    Dataset *star = m_mdm.ATStarPL;
    star->append();
    if (star->state() != Dataset::State::Insert)
        return false; // an earlier row still waits in editing and was not saved
    star->setValue(QStringLiteral("FaharesId"), code);
    star->setValue(QStringLiteral("ChapterNo"), chapter);
    star->setValue(QStringLiteral("UnitName"), unit);
    // Marked as a new item, not a priced one, which is the flag the NewItems filter choice tests.
    star->setValue(QStringLiteral("IsStarNewItem"), true);
    star->setValue(QStringLiteral("IsStarPriceItem"), false);
    star->setValue(QStringLiteral("MasterItem"), masterItem);
    return true;
}

bool PriceListBrowser::priceCurrentStarItem()
{
    if (m_session.CheckIsCloseProj())
        return false;
    Dataset *items = m_mdm.ATQPL;
    if (!hasCurrentRow(items))
        return false;
    Dataset *prices = m_mdm.ATStarPL_Phi;
    prices->append();
    if (prices->state() != Dataset::State::Insert)
        return false;
    // The key fields are copied from the current item, so the agreed price attaches to that item's
    // MasterItem.
    prices->setValue(QStringLiteral("FaharesId"), items->value(QStringLiteral("Code")));
    prices->setValue(QStringLiteral("ChapterNo"), items->value(QStringLiteral("PriceList.ChapterNo")));
    prices->setValue(QStringLiteral("UnitName"), items->value(QStringLiteral("UnitName")));
    prices->setValue(QStringLiteral("MasterItem"), items->value(QStringLiteral("MasterItem")));
    // The flags are the reverse of addStarItemToChapter: a priced item, not a new one.
    prices->setValue(QStringLiteral("IsStarNewItem"), false);
    prices->setValue(QStringLiteral("IsStarPriceItem"), true);
    return true;
}

void PriceListBrowser::requeryItems(qint64 priceListId)
{
    // A positive ID is located again after the reopen; 0 skips that step.
    m_mdm.reopenItems();
    if (priceListId > 0)
        m_mdm.ATQPL->locate(PriceListId, priceListId);
}
