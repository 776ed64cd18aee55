#include "transport/TransportRows.h"

#include "data/TMDM.h"
#include "measurement/MeasurementEntry.h"
#include "transport/HaulBand.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <QVector>

namespace {

// A row its before-save step refused; that step has told the user why.
struct Refusal
{
};

struct NewRow
{
    qint64 item;
    double length;
    double width;
    double weight;
    QString note;
};

} // namespace

TransportRows::TransportRows(TMDM &mdm) : m_mdm(mdm) {}

int TransportRows::generate(qint64 statement, qint64 place)
{
    QueryDataset &haul = *m_mdm.AQProjHamlGenerate;
    if (haul.isActive())
        haul.refresh();
    else
        haul.open();

    QVector<NewRow> planned;
    for (int r = 0; r < haul.recordCount(); ++r) {
        const double dist = Dataset::toDouble(haul.valueAt(r, QStringLiteral("Dist")));
        const auto band = HaulBand::length(dist, Dataset::toDouble(haul.valueAt(r, QStringLiteral("DisMin"))),
                                           Dataset::toDouble(haul.valueAt(r, QStringLiteral("DisMax"))));
        if (!band)
            continue;
        const QString name = haul.valueAt(r, QStringLiteral("Name")).toString();
        planned.append({Dataset::toInt(haul.valueAt(r, QStringLiteral("Hamlformul.item"))),
                        Dataset::toDouble(haul.valueAt(r, QStringLiteral("HamlMatsDet.Val"))), *band,
                        HaulBand::weight(name, dist), name});
    }

    // The rows go through the measurement rows' own before-save step (chapter default
    // coefficients, price-list check, star flag), in a dataset of their own so that the
    // rows the measurement window shows are not disturbed.
    TableDataset rows(QStringLiteral("TransportRows"), nullptr, m_mdm.ADOConnectionProject, QStringLiteral("RizMetre"));
    rows.setBeforePost([this](Dataset &ds) { return m_mdm.ATRizMetreBeforePost(ds); });
    rows.applyFilter(QStringLiteral("0"));
    if (!rows.isActive())
        rows.open();

    DbConnection &db = *m_mdm.ADOConnectionProject;
    qint64 rowNumber = MeasurementEntry(m_mdm).nextRowNumber();
    const auto writeAll = [&] {
        db.exec(QStringLiteral("DELETE FROM RizMetre WHERE SoratvaziyatID = ? AND IsAutoGen <> 0"), {statement});
        for (const NewRow &n : planned) {
            rows.append();
            rows.setValue(QStringLiteral("Row"), rowNumber++);
            rows.setValue(QStringLiteral("PlaceId"), place);
            rows.setValue(QStringLiteral("SoratvaziyatID"), statement);
            rows.setValue(QStringLiteral("Item"), n.item);
            rows.setValue(QStringLiteral("lengthP"), n.length);
            rows.setValue(QStringLiteral("widthP"), n.width);
            if (n.weight != 0.0)
                rows.setValue(QStringLiteral("WeightP"), n.weight);
            rows.setValue(QStringLiteral("QuantityP"), 0);
            rows.setValue(QStringLiteral("Note"), n.note);
            rows.setValue(QStringLiteral("IsAutoGen"), true);
            if (rows.post() != Dataset::PostResult::Posted) {
                rows.cancel();
                throw Refusal{};
            }
        }
    };
    // A bulk pass keeps what it did before a failure; here the old rows must come back
    // instead of half a new set, so the pass runs under a savepoint undone on failure.
    try {
        db.bulk([&] {
            db.exec(QStringLiteral("SAVEPOINT TransportRows"));
            try {
                writeAll();
            } catch (...) {
                db.exec(QStringLiteral("ROLLBACK TO TransportRows"));
                db.exec(QStringLiteral("RELEASE TransportRows"));
                throw;
            }
            db.exec(QStringLiteral("RELEASE TransportRows"));
        });
    } catch (const Refusal &) {
        return -1;
    }

    for (Dataset *shown : {static_cast<Dataset *>(m_mdm.ATRizMetre), static_cast<Dataset *>(m_mdm.AQRizMetre)})
        if (shown->isActive())
            shown->refresh();
    return planned.size();
}
