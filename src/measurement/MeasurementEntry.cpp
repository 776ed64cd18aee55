/*
 * Implements the measurement entry rules over the dataset TMDM holds as ATRizMetre, narrowed by a
 * filter built from CurPlace and CurSuratNo. start must run first to take those two values from
 * the current statement and place, and followPlace keeps them in step as the place moves. New rows
 * get their defaults in fillNewRow, and confirming copies the contractor's P set into the N and K
 * sets before saving. Reordering swaps Row numbers by direct SQL and then re-reads the view, and
 * finish reopens AQRizMetre so that the priced view sees the saved rows.
 */
#include "measurement/MeasurementEntry.h"

#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/TypedNumber.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <QLocale>

namespace {

// Field stems shared by all three sets: adding the set letter gives the field, e.g. "length" + 'P'
// is "lengthP". copyContractorSet pairs the sets by index, so this order matters.
const QStringList MeasureNames{QStringLiteral("no"),     QStringLiteral("length"),   QStringLiteral("width"),
                               QStringLiteral("height"), QStringLiteral("Weight"),   QStringLiteral("Quantity"),
                               QStringLiteral("Zarib")};

// A closed dataset or one with no current record gives 0 instead of reading a field of a missing
// record.
qint64 currentId(const Dataset &ds)
{
    return ds.isActive() && ds.currentIndex() >= 0 ? ds.asInt(QStringLiteral("ID")) : 0;
}

} // namespace

MeasurementEntry::MeasurementEntry(TMDM &mdm) : m_mdm(mdm) {}

Dataset &MeasurementEntry::rows() const
{
    return *m_mdm.ATRizMetre;
}

// Place 4 and statement 2 give "( PlaceId= 4 ) and ( SoratvaziyatID = 2 ) ".
QString MeasurementEntry::rowsFilter(qint64 place, qint64 statement)
{
    return QStringLiteral("( PlaceId= %1 ) and ( SoratvaziyatID = %2 ) ").arg(place).arg(statement);
}

void MeasurementEntry::start()
{
    CurSuratNo = currentId(*m_mdm.ATSoratvaziyat);
    CurPlace = currentId(*m_mdm.ATPlaces);
    rows().applyFilter(rowsFilter(CurPlace, CurSuratNo));
    if (!rows().isActive())
        rows().open();
}

bool MeasurementEntry::followPlace()
{
    // Locating ATPlaces back on the row's place, below, moves the current place. If that reaches
    // this method again, the flag makes the nested call return true without touching the rows.
    if (m_following)
        return true;
    const qint64 place = currentId(*m_mdm.ATPlaces);
    const qint64 statement = currentId(*m_mdm.ATSoratvaziyat);
    // The same place and statement with the filter still in force need no re-read.
    if (place == CurPlace && statement == CurSuratNo && rows().isFiltered())
        return true;
    // Re-reading the rows would drop a pending row; it is saved first, and while it
    // cannot be saved the places stay on its place.
    if (rows().isEditing() && rows().post() != Dataset::PostResult::Posted) {
        // Editing is tested again because a save that did not post may have left editing, e.g.
        // when the save-error step dropped the change. In that case the move goes ahead as if the
        // row had been saved.
        if (rows().isEditing()) {
            m_following = true;
            m_mdm.ATPlaces->locate(QStringLiteral("ID"), CurPlace);
            m_following = false;
            return false;
        }
    }
    CurPlace = place;
    CurSuratNo = statement;
    rows().applyFilter(rowsFilter(CurPlace, CurSuratNo));
    return true;
}

// Numbered after the highest Row of the whole RizMetre table, not only the filtered view; an empty
// table gives 0 + 1 = 1.
qint64 MeasurementEntry::nextRowNumber() const
{
    return Dataset::toInt(m_mdm.ADOConnectionProject->scalar(
               QStringLiteral("SELECT ifnull(max(\"Row\"), 0) FROM RizMetre"))) + 1;
}

void MeasurementEntry::appendRow()
{
    rows().append();
    fillNewRow();
}

void MeasurementEntry::fillNewRow()
{
    Dataset &r = rows();
    // Only a fresh insert without a statement gets defaults, so a second call or an edited row
    // changes nothing.
    if (r.state() != Dataset::State::Insert || !r.value(QStringLiteral("SoratvaziyatID")).isNull())
        return;
    r.setValue(QStringLiteral("SoratvaziyatID"), CurSuratNo);
    r.setValue(QStringLiteral("PlaceId"), CurPlace);
    r.setValue(QStringLiteral("Row"), nextRowNumber());
    for (const char *zarib : {"ZaribP", "ZaribN", "ZaribK"})
        r.setValue(QString::fromLatin1(zarib), 0);
}

Dataset::PostResult MeasurementEntry::saveRow()
{
    const Dataset::PostResult result = rows().post();
    // The view is refreshed only after a Posted result, so a row that was not saved keeps what was
    // typed.
    if (result == Dataset::PostResult::Posted)
        rows().refresh(); // the saved row stays current
    return result;
}

void MeasurementEntry::cancelRow()
{
    rows().cancel();
}

void MeasurementEntry::deleteRow()
{
    rows().remove();
}

void MeasurementEntry::ensureEditing()
{
    if (rows().isEditing())
        return;
    // With no current row (an empty view), a new row with its defaults is started instead of
    // editing nothing.
    if (rows().currentIndex() < 0)
        appendRow();
    else
        rows().edit();
}

void MeasurementEntry::chooseItem(qint64 item)
{
    ensureEditing();
    rows().setValue(QStringLiteral("Item"), item);
    setAtSite(false);
}

double MeasurementEntry::atSiteCoefficient(qint64 item) const
{
    // The chapter is matched by FaharesId = ItemToReshte(item) and ChapterNo = ItemToFasl(item);
    // when several Chapters rows match, the lowest ID wins.
    const QVariant coef = m_mdm.ADOConnectionPriceList->scalar(
        QStringLiteral("SELECT ZaribPayeKar FROM Chapters WHERE FaharesId = ? AND ChapterNo = ? ORDER BY ID LIMIT 1"),
        {TMDM::ItemToReshte(item), TMDM::ItemToFasl(item)});
    return Dataset::toDouble(coef);
}

void MeasurementEntry::setAtSite(bool on)
{
    ensureEditing();
    rows().setValue(QStringLiteral("IsPayeKar"), on);
    // The item is read after ensureEditing, so it is the item of the row now being edited.
    rows().setValue(QStringLiteral("Zarib"), on ? atSiteCoefficient(rows().asInt(QStringLiteral("Item"))) : 0.0);
}

bool MeasurementEntry::putCalculatorResult(const QString &display)
{
    const QString text = display.trimmed();
    const std::optional<double> value = TypedNumber::read(text);
    // When the text is refused, editing is not started and no field changes.
    if (!value) {
        Prompter::instance().message(
            QStringLiteral("حاصل ماشين حساب «%1» عدد نيست يا از %2 بيرون است؛ مقدار تغيير نکرد.")
                .arg(text, TypedNumber::rangeText({})));
        return false;
    }
    ensureEditing();
    rows().setValue(QStringLiteral("QuantityP"), *value);
    return true;
}

void MeasurementEntry::copyContractorSet()
{
    Dataset &r = rows();
    QVariantList contractor;
    // All seven P values are read before any write, then written to N and K at the same index.
    for (const QString &name : MeasureNames)
        contractor << r.value(name + QLatin1Char('P'));
    for (const QChar set : {QLatin1Char('N'), QLatin1Char('K')})
        for (int i = 0; i < MeasureNames.size(); ++i)
            r.setValue(MeasureNames[i] + set, contractor[i]);
}

Dataset::PostResult MeasurementEntry::confirmRow()
{
    // With no current row there is nothing to confirm, and the result is reported as Posted.
    if (rows().currentIndex() < 0)
        return Dataset::PostResult::Posted;
    copyContractorSet();
    return saveRow();
}

int MeasurementEntry::confirmAll()
{
    Dataset &r = rows();
    if (r.isEditing() && r.post() != Dataset::PostResult::Posted)
        return 0;
    int confirmed = 0;
    bool refused = false;
    // Bound widgets are held still while the loop moves through the rows. They are re-enabled on
    // both a normal exit and an exception, which is rethrown.
    r.disableControls();
    try {
        m_mdm.ADOConnectionProject->bulk([&] {
            for (int i = 0; i < r.recordCount(); ++i) {
                if (!r.moveTo(i))
                    break;
                copyContractorSet();
                // A refused row stays in editing and the loop stops; the refresh below is skipped
                // so that row keeps its values.
                if (r.post() != Dataset::PostResult::Posted) {
                    refused = true;
                    break;
                }
                ++confirmed;
            }
        });
    } catch (...) {
        r.enableControls();
        throw;
    }
    r.enableControls();
    if (!refused)
        r.refresh();
    return confirmed;
}

void MeasurementEntry::moveRow(int step)
{
    Dataset &r = rows();
    if (r.isEditing() && r.post() != Dataset::PostResult::Posted)
        return;
    const int n = r.currentIndex();
    const int neighbour = n + step;
    // At either end the neighbour falls outside, e.g. current 0 with step -1 gives -1, and nothing
    // changes.
    if (n < 0 || neighbour < 0 || neighbour >= r.recordCount())
        return;
    // Both pairs are read before either update. For rows A (Row 5) and B (Row 6), B gets 5 and A
    // gets 6.
    const QVariant id = r.valueAt(n, QStringLiteral("ID"));
    const QVariant row = r.valueAt(n, QStringLiteral("Row"));
    const QVariant otherId = r.valueAt(neighbour, QStringLiteral("ID"));
    const QVariant otherRow = r.valueAt(neighbour, QStringLiteral("Row"));
    const QString swap = QStringLiteral("update rizmetre set \"Row\" = ? where id = ?");
    m_mdm.ADOConnectionProject->bulk([&] {
        m_mdm.ADOConnectionProject->exec(swap, {row, otherId});
        m_mdm.ADOConnectionProject->exec(swap, {otherRow, id});
    });
    r.refresh();
    // The re-read view is in the new order, so the row is found again by ID rather than by index.
    r.locate(QStringLiteral("ID"), id);
}

bool MeasurementEntry::finish()
{
    // Only a Refused result keeps the window open; any other result goes on to the re-read.
    if (rows().isEditing() && rows().post() == Dataset::PostResult::Refused)
        return false;
    m_mdm.AQRizMetre->close();
    m_mdm.AQRizMetre->tryOpen();
    return true;
}
