/*
 * Sums the transported material quantities of one statement and writes them to HamlMats. number()
 * and whole() parse cell text and throw DbError with the bad value. find() reads the statement's
 * rows ordered by material code and multiplies each row's quantity by its four coefficients. It
 * adds the results per code in memory and only then zeroes and rewrites the table in one bulk
 * pass.
 */
#include "transport/MaterialQuantities.h"

#include "data/TMDM.h"
#include "measurement/RowQuantity.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/QueryDataset.h"

#include <QMap>
#include <QObject>

namespace {

double number(const QVariant &v)
{
    bool ok = false;
    // The text is trimmed first, so " 2.5 " parses while an empty cell fails and throws.
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw DbError(QStringLiteral("مقدار «%1» در جدول هاي حمل فهرست بها عدد نيست.").arg(v.toString()));
    return d;
}

qint64 whole(const QVariant &v)
{
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw DbError(QStringLiteral("مقدار «%1» در جدول هاي حمل فهرست بها عدد صحيح نيست.").arg(v.toString()));
    return n;
}

struct Material
{
    QString name;
    qint64 catId = 0;
    double val = 0.0;
};

} // namespace

MaterialQuantities::MaterialQuantities(TMDM &mdm) : m_mdm(mdm) {}

double MaterialQuantities::measured(double no, double length, double width, double height, double weight,
                                    double quantity)
{
    // Examples: quantity 5 gives 5 whatever the sizes; no = 0 with quantity 0 gives 0; no = 2 with
    // quantity 0 gives RowQuantity's product.
    if (quantity != 0.0 || no == 0.0)
        return quantity;
    return RowQuantity::value(no, length, width, height, weight, 0.0);
}

void MaterialQuantities::find(qint64 statement)
{
    QueryDataset &rows = *m_mdm.AQProjHaml;
    rows.setFiltered(false);
    rows.setOrder(QStringLiteral("MaterialCode"));
    rows.applyFilter(QStringLiteral("SoratvaziyatID = ") + QString::number(statement));
    if (!rows.isActive())
        rows.open();

    // Everything is worked out before the first write, so a bad coefficient leaves the
    // totals as they were instead of half of them zeroed.
    QMap<qint64, Material> totals;
    const auto at = [&rows](int r, const char *f) { return rows.valueAt(r, QString::fromLatin1(f)); };
    for (int r = 0; r < rows.recordCount(); ++r) {
        // The amount stays in long double through the four coefficient multiplications and the
        // addition to the total.
        long double amount = measured(Dataset::toDouble(at(r, "noP")), Dataset::toDouble(at(r, "lengthP")),
                                      Dataset::toDouble(at(r, "widthP")), Dataset::toDouble(at(r, "heightP")),
                                      Dataset::toDouble(at(r, "WeightP")), Dataset::toDouble(at(r, "QuantityP")));
        for (const char *c : {"C1", "C2", "C3", "C4"})
            amount *= number(at(r, c));
        // operator[] makes a zeroed entry for a new code; the name and category come from that
        // code's last row.
        Material &m = totals[Dataset::toInt(at(r, "MaterialCode"))];
        m.val = static_cast<double>(static_cast<long double>(m.val) + amount);
        m.name = at(r, "Name").toString();
        m.catId = whole(at(r, "CatId"));
    }

    DbConnection &db = *m_mdm.ADOConnectionProject;
    db.bulk([&] {
        // Every Val is zeroed first, so materials missing from this statement end at 0.
        db.exec(QStringLiteral("UPDATE HamlMats SET Val = 0"));
        for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
            // With duplicate MatCode rows only the lowest ID is updated; the others keep the 0
            // just written.
            const QVariant id = db.scalar(QStringLiteral("SELECT ID FROM HamlMats WHERE MatCode = ? ORDER BY ID LIMIT 1"),
                                          {it.key()});
            if (id.isValid())
                db.exec(QStringLiteral("UPDATE HamlMats SET Val = ?, Name = ?, CatId = ? WHERE ID = ?"),
                        {it->val, it->name, it->catId, id});
            else
                db.exec(QStringLiteral("INSERT INTO HamlMats (MatCode, Val, Name, CatId) VALUES (?, ?, ?, ?)"),
                        {it.key(), it->val, it->name, it->catId});
        }
    });
}
