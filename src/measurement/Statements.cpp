/*
 * Works on the statements dataset ATSoratvaziyat and, when choosing or copying, on the measurement
 * rows of ATRizMetre. choose narrows the statements to the chosen ID and the rows to that
 * statement and the current place. copyFrom reads the source rows through the separate dataset
 * ATRizMetre1, appends copies into ATRizMetre in one bulk, then reopens both views.
 */
#include "measurement/Statements.h"

#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/TypedNumber.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

#include <QStringList>

namespace {

bool isEmptyValue(const QVariant &v)
{
    // Invalid, null or whitespace-only values count as empty, e.g. "  ".
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

// What a copied row carries over unchanged; the statement is the target's.
const QStringList CopiedFields{
    QStringLiteral("PlaceId"), QStringLiteral("Row"), QStringLiteral("Item"), QStringLiteral("Note"),
    QStringLiteral("Notify"),
    QStringLiteral("noP"), QStringLiteral("lengthP"), QStringLiteral("widthP"), QStringLiteral("heightP"),
    QStringLiteral("WeightP"), QStringLiteral("QuantityP"),
    QStringLiteral("noN"), QStringLiteral("lengthN"), QStringLiteral("widthN"), QStringLiteral("heightN"),
    QStringLiteral("WeightN"), QStringLiteral("QuantityN"),
    QStringLiteral("noK"), QStringLiteral("lengthK"), QStringLiteral("widthK"), QStringLiteral("heightK"),
    QStringLiteral("WeightK"), QStringLiteral("QuantityK"),
    QStringLiteral("ZaribP"), QStringLiteral("ZaribN"), QStringLiteral("ZaribK"),
    QStringLiteral("IsAutoGen"), QStringLiteral("IsPayeKar")};

} // namespace

Statements::Statements(TMDM &mdm) : m_mdm(mdm) {}

bool Statements::prepareForMenu()
{
    Dataset *st = m_mdm.ATSoratvaziyat;
    // The filter is cleared first so the count covers every statement of the project.
    st->setFiltered(false);
    st->setFilter(QString());
    // Two statements, or one whose type is filled, return false and nothing is put in editing.
    if (st->recordCount() != 1 || !isEmptyValue(st->valueAt(0, QStringLiteral("type"))))
        return false;
    st->first();
    st->edit();
    return true;
}

bool Statements::requiredFieldsFilled(const Dataset &st)
{
    // Checked in this order; the first empty field gives one message and stops.
    for (const char *field : {"SoratvaziyatNo", "type", "StartDate", "EndDate"}) {
        if (isEmptyValue(st.value(QString::fromLatin1(field)))) {
            Prompter::instance().message(QStringLiteral("فيلدهاي ستاره دار را پر کنيد"));
            return false;
        }
    }
    return true;
}

bool Statements::save()
{
    return m_mdm.ATSoratvaziyat->post() == Dataset::PostResult::Posted;
}

void Statements::appendNew()
{
    Dataset *st = m_mdm.ATSoratvaziyat;
    // A pending statement is saved first; when that fails no new row is started.
    if (st->isEditing() && !save())
        return;
    st->last();
    st->append();
}

void Statements::cancel()
{
    m_mdm.ATSoratvaziyat->cancel();
}

void Statements::remove()
{
    m_mdm.ATSoratvaziyat->remove();
}

QString Statements::measurementFilter(qint64 statement, qint64 place)
{
    // Statement 2 and place 4 give "( SoratvaziyatID = 2 ) and ( PlaceId= 4 )".
    return QStringLiteral("( SoratvaziyatID = %1 ) and ( PlaceId= %2 )").arg(statement).arg(place);
}

qint64 Statements::choose()
{
    Dataset *st = m_mdm.ATSoratvaziyat;
    if (st->isEditing() && !save())
        return 0;
    const qint64 id = st->asInt(QStringLiteral("ID"));
    if (st->currentIndex() < 0)
        return 0;
    // The statements view is narrowed to the chosen statement alone.
    st->applyFilter(QStringLiteral("(ID = %1) ").arg(id));

    Dataset *places = m_mdm.ATPlaces;
    // With no current place the rows are narrowed to place 0.
    const qint64 place = places->currentIndex() >= 0 ? places->asInt(QStringLiteral("ID")) : 0;
    Dataset *rows = m_mdm.ATRizMetre;
    rows->applyFilter(measurementFilter(id, place));
    return id;
}

int Statements::copyFrom(const QString &sourceText)
{
    Dataset *st = m_mdm.ATSoratvaziyat;
    // Required fields are checked only while editing; a statement not in editing is used as the
    // target as it stands.
    if (st->isEditing() && !requiredFieldsFilled(*st))
        return -1;
    if (st->isEditing() && st->post() != Dataset::PostResult::Posted)
        return -1;
    const qint64 target = st->asInt(QStringLiteral("ID"));

    // Only non-negative whole numbers pass, e.g. "3" gives 3 while "2.5" or "-1" is refused.
    const std::optional<double> typed = TypedNumber::read(sourceText, {.nonNegative = true, .whole = true});
    if (!typed) {
        Prompter::instance().message(QStringLiteral("«%1» شماره صورت وضعيت نيست؛ شماره صورت وضعيت مبدا را به صورت عدد صحيح وارد کنيد.").arg(sourceText.trimmed()));
        return -1;
    }
    const qint64 from = qint64(*typed);
    // The source must exist in Soratvaziyat; otherwise the user is told and -1 is returned without
    // reading any rows.
    if (m_mdm.ADOConnectionProject->scalar(QStringLiteral("SELECT count(*) FROM Soratvaziyat WHERE ID = ?"), {from})
            .toLongLong()
        == 0) {
        Prompter::instance().message(QStringLiteral("صورت وضعيتي با شماره %1 وجود ندارد؛ چيزي کپي نشد.").arg(from));
        return -1;
    }

    // The source rows are read fresh, narrowed to the source statement in the same read.
    Dataset *source = m_mdm.ATRizMetre1;
    source->close();
    source->setFilter(QStringLiteral("SoratvaziyatID = %1").arg(from));
    source->setFiltered(true);
    source->tryOpen();
    Dataset *rows = m_mdm.ATRizMetre;
    int copied = 0;
    rows->disableControls();
    try {
        m_mdm.ADOConnectionProject->bulk([&] {
            for (int r = 0; r < source->recordCount(); ++r) {
                rows->append();
                for (const QString &field : CopiedFields)
                    rows->setValue(field, source->valueAt(r, field));
                rows->setValue(QStringLiteral("SoratvaziyatID"), target);
                // A refused row is cancelled and the copy stops; rows already posted stay, and
                // their count is returned.
                if (rows->post() != Dataset::PostResult::Posted) {
                    rows->cancel();
                    break;
                }
                ++copied;
            }
        });
    } catch (...) {
        // On an exception the pending row is dropped, the widgets are re-enabled and the source
        // filter is removed before the rethrow.
        rows->cancel();
        rows->enableControls();
        source->setFiltered(false);
        throw;
    }
    // Both views are reopened: the rows to show the copies, and the source without its filter so
    // that ATRizMetre1 again holds every row.
    rows->close();
    rows->tryOpen();
    rows->enableControls();
    source->close();
    source->setFiltered(false);
    source->tryOpen();
    return copied;
}
