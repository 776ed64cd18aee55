/*
 * Builds the transport report. It selects each measured row whose item contains a transported
 * material, together with that material's coefficients. Rows come in material order and are
 * grouped by material name. Each group gets a header band, one detail line per row, and a total
 * footer. A row's material quantity is its measured quantity multiplied by the four coefficients,
 * and the footer sums those quantities.
 */
#include "reports/TransportReport.h"

#include "data/TMDM.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportHeader.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportTexts.h"
#include "transport/MaterialQuantities.h"
#include "util/db/DbConnection.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace {

// Column indexes used below: 0 material name, 1 item, 2–7 the row's measurements, 8–11
// coefficients C1–C4, 12 unit, 13 notes (L1).
const char *const Select =
    "SELECT QHaml.Name, Rizmetre.Item, noP, lengthP, widthP, heightP, WeightP, QuantityP,"
    " QHaml.C1, QHaml.C2, QHaml.C3, QHaml.C4, QHaml.Unit, QHaml.L1"
    " FROM Rizmetre INNER JOIN [DB\\87.mdb].QHaml AS QHaml ON Rizmetre.Item = QHaml.Item";

// The text is trimmed before parsing, so an empty or non-numeric coefficient gives nothing instead
// of zero.
std::optional<long double> number(const QVariant &v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<long double>(d) : std::nullopt;
}

} // namespace

ReportContent TransportReport::build(TMDM &mdm, const ReportFilter &filter)
{
    using namespace ReportTexts;
    // The filter's WHERE and binds are added before ORDER BY, which keeps each material's rows
    // together.
    QString sql = DbConnection::pointToYear(QString::fromUtf8(Select), mdm.queryYear());
    QVariantList binds;
    sql += filter.whereOfRows(binds);
    sql += QStringLiteral(" ORDER BY QHaml.MaterialCode, Rizmetre.\"Row\", Rizmetre.ID");

    ReportBuilder b(QStringLiteral("frxHaml"), Title, ReportHeader::read(mdm, filter.headerStatementId));
    b.columns({{HeadRow, 2, true},
               {QStringLiteral("آيتم حاوي مصالح"), 4, true},
               {HeadQuantity, 4, true},
               {HeadUnit, 3},
               {QStringLiteral("ضرايب"), 6, true},
               {QStringLiteral("مقدار مصالح"), 4, true},
               {HeadNotes, 6}});

    QSqlQuery q = mdm.ADOConnectionProject->select(sql, binds);
    const auto value = [&q](int i) { return q.value(i).toDouble(); };
    QString material;
    bool inGroup = false;
    long double groupSum = 0;
    int rowNumber = 0;
    // Writes a footer only once a group has been opened, so an empty result gives no total band.
    const auto closeGroup = [&] {
        if (inGroup)
            b.footer(0, {QString(), QString(), QString(), QString(), QStringLiteral("جمع آيتم"),
                         QString::number(double(groupSum), 'g', 15), QString()},
                     {});
    };
    while (q.next()) {
        const QString name = q.value(0).toString();
        // A group changes when the name differs from the previous row's. The first row always
        // opens one.
        if (!inGroup || name != material) {
            closeGroup();
            b.header(0, name, {});
            material = name;
            inGroup = true;
            groupSum = 0;
        }
        const double measured = MaterialQuantities::measured(value(2), value(3), value(4), value(5), value(6), value(7));
        // Multiplied left to right, as the transport quantities are.
        QStringList factors;
        std::optional<long double> amount = measured;
        for (int i = 8; i <= 11; ++i) {
            factors << q.value(i).toString().trimmed();
            const std::optional<long double> c = number(q.value(i));
            // Example: measured 10 with coefficients 2, 1.5, 1 and 1 gives 30, shown as
            // "2*1.5*1*1". One blank coefficient makes the amount nothing.
            amount = c && amount ? std::optional<long double>(*amount * *c) : std::nullopt;
        }
        // A coefficient that is not a number leaves its line's figures blank, and the
        // material's total without them.
        QString coefficients, materialQuantity;
        if (amount) {
            coefficients = factors.join(QLatin1Char('*'));
            materialQuantity = ReportNumbers::quantity(*amount);
            groupSum += *amount;
        }
        // The row numbers continue across material groups and are not restarted.
        b.detail({QString::number(++rowNumber), q.value(1).toString(), ReportNumbers::quantity(measured),
                  q.value(12).toString(), coefficients, materialQuantity, q.value(13).toString()},
                 {});
    }
    // Closes the last material's group, which no change of name would otherwise close.
    closeGroup();
    return b.content();
}
