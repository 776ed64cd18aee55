/*
 * Reconciles each material's sources with its total. rebuild() reads all materials and closes that
 * query before the bulk pass. It then walks each material's sources with a running sum, trimming
 * and adding rows. beforePost() gives an empty road type a default.
 */
#include "transport/SourceSplit.h"

#include "data/TMDM.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

#include <QSqlQuery>
#include <QVector>
#include <cmath>

namespace {

// Sums of decimal quantities carry binary noise; a split that matches its total up to
// that noise is taken as exact, so no source is trimmed by 1e-17 and no empty source
// of 1e-17 is added.
bool sameQuantity(double a, double b)
{
    // The tolerance is relative above 1: for a total of 1000 a gap of up to 1e-6 still counts as
    // equal.
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

} // namespace

SourceSplit::SourceSplit(TMDM &mdm) : m_mdm(mdm) {}

QString SourceSplit::asphalt()
{
    return QStringLiteral("آسفالت");
}

QString SourceSplit::dirt()
{
    return QStringLiteral("خاکي");
}

bool SourceSplit::beforePost(Dataset &source)
{
    // The step never refuses the save.
    if (source.asString(QStringLiteral("RoadTyp")).isEmpty())
        source.setValue(QStringLiteral("RoadTyp"), asphalt());
    return true;
}

void SourceSplit::rebuild()
{
    DbConnection &db = *m_mdm.ADOConnectionProject;
    struct Total
    {
        qint64 id;
        double val;
    };
    QVector<Total> materials;
    QSqlQuery q = db.select(QStringLiteral("SELECT ID, Val FROM HamlMats ORDER BY ID"));
    while (q.next())
        materials.append({q.value(0).toLongLong(), q.value(1).toDouble()});
    q.finish();

    db.bulk([&] {
        for (const Total &m : materials) {
            struct Source
            {
                qint64 id;
                double val;
            };
            QVector<Source> sources;
            QSqlQuery s = db.select(QStringLiteral("SELECT ID, Val FROM HamlMatsDet WHERE HamlMatId = ? ORDER BY ID"),
                                    {m.id});
            while (s.next())
                sources.append({s.value(0).toLongLong(), s.value(1).toDouble()});
            s.finish();

            double sum = 0.0;
            for (const Source &d : sources) {
                sum += d.val;
                if (sameQuantity(sum, m.val)) {
                    // Snapping to the total keeps later tiny noise from counting as an excess.
                    sum = m.val;
                } else if (sum > m.val) {
                    // Example: total 10 with sources 6, 7 and 3 sets the 7 to 4, then sets the 3
                    // to 0, since every source after the total is reached is cut to zero rather
                    // than deleted.
                    db.exec(QStringLiteral("UPDATE HamlMatsDet SET Val = ? WHERE ID = ?"), {d.val - (sum - m.val), d.id});
                    sum = m.val;
                }
            }
            // Example: total 10 with sources 4 and 5 adds a source of 1 with road type asphalt.
            if (sum < m.val)
                db.exec(QStringLiteral("INSERT INTO HamlMatsDet (HamlMatId, Val, RoadTyp) VALUES (?, ?, ?)"),
                        {m.id, m.val - sum, asphalt()});
        }
    });
}
