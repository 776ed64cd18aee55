/*
 * Builds the landscape content of the adjustment table for one statement. It sets a title from the
 * statement's name, the contract parties' parameters that have a value, three signatories and
 * thirteen columns. It then adds one line per row of the data module's adjustment query, limited
 * to this statement. A group header line goes in whenever a row's discipline name differs from the
 * previous row's. Two-decimal cells go through fixed2; computed ratios and adjustments go through
 * general, which leaves a cell blank when the value is not finite.
 */
#include "adjustment/AdjustmentTable.h"

#include "adjustment/TTDM.h"
#include "reports/ReportTexts.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"

#include <QSqlQuery>
#include <cmath>

namespace {

const QString Period = QStringLiteral("دوره کارکرد");

// The display format "%2.2F": two decimals, no thousands separators.
QString fixed2(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

const QString AdjustmentTable::TemplateName = QStringLiteral("frxTadil");

// NaN or infinity, as made by a zero RozKol or a zero base index, gives an empty cell. Precision
// 15 with 'g' drops trailing zeros, so 0.5 shows as "0.5" and 1234567.0 as "1234567".
QString AdjustmentTable::general(double v)
{
    if (!std::isfinite(v))
        return {};
    return QString::number(v, 'g', 15);
}

ReportContent AdjustmentTable::build(TTDM &tdm, qint64 statementId)
{
    // Only the project connection is queried here; the period index values come in through
    // AQTadil's join to the index database.
    DbConnection &tadil = *tdm.ADOConnectionTadilProj;
    const QVariant id = QVariant::fromValue<qlonglong>(statementId);

    ReportContent c;
    c.templateName = TemplateName;
    c.setLandscape();
    c.title = QStringLiteral("خلاصه اطلاعات تعديل صورت وضعيت شماره ")
              + tadil.scalar(QStringLiteral("SELECT Name FROM Surats WHERE ID = ?"), {id}).toString();
    c.statementLine = QStringLiteral("جدول شماره 2");
    {
        // Lists only the four contract parties' parameters with a nonempty Value, in table order,
        // each as Caption, separator, Value.
        QSqlQuery q = tadil.select(QStringLiteral(
            "SELECT Caption, Value FROM Params WHERE Name IN ('Gharardad', 'Karfarma', 'Moshaver', 'Peymankar')"
            " AND ifnull(Value, '') <> '' ORDER BY ID"));
        while (q.next())
            c.params << q.value(0).toString() + ReportTexts::ParamSeparator + q.value(1).toString();
    }
    c.signatures = {ReportTexts::Peymankar, ReportTexts::Nazer, ReportTexts::Karfarma};
    // Widths leave the ratio columns room for fifteen significant digits on one line.
    c.columns = {
        {QStringLiteral("سال"), 5, true, Period},
        {QStringLiteral("سه ماهه"), 5, true, Period},
        {QStringLiteral("فصل"), 4, true},
        {QStringLiteral("مبلغ صورت وضعيت فعلي"), 11, true},
        {QStringLiteral("مبلغ صورت وضعيت قبلي"), 11, true},
        {QStringLiteral("مابه التفاوت دو مبلغ"), 10, true},
        {QStringLiteral("نسبت مدت کارکرد در دوره بمدت کارکرد"), 8, true},
        {QStringLiteral("مبلغ کارکرد در هر دوره"), 10, true},
        {QStringLiteral("شاخص مبنا"), 6, true},
        {QStringLiteral("شاخص دوره کارکرد"), 6, true},
        {QStringLiteral("نسبت شاخص دوره کارکرد به شاخص مبنا"), 14, true},
        {QStringLiteral("ضريب تعديل"), 14, true},
        {QStringLiteral("مبلغ تعديل"), 14, true},
    };

    // The adjustment query of the data module, for this statement alone.
    QSqlQuery q = tadil.select(QStringLiteral("SELECT MablaghGHabli, MablaghFeli, \"Fasl.No\", Sal, Dore, value, RozDore,"
                                              " RozKol, name, ShakheseMabna FROM (%1) WHERE Id = ?")
                                   .arg(tdm.AQTadil->sql()),
                               {id});
    QString group;
    // first forces a header before the first row even when its name is empty, which would
    // otherwise equal the empty starting group.
    bool first = true;
    while (q.next()) {
        const QString name = q.value(8).toString();
        if (first || name != group) {
            ReportLine header;
            header.kind = ReportLine::Kind::GroupHeader;
            header.text = name;
            header.discipline = name;
            c.lines << header;
            group = name;
            first = false;
        }
        const double ghabli = q.value(0).toDouble(), feli = q.value(1).toDouble();
        // The work of this statement in the chapter: the current amount less the previous one.
        const double difference = feli - ghabli;
        const int rozDore = q.value(6).toInt(), rozKol = q.value(7).toInt();
        const double value = q.value(5).toDouble(), base = q.value(9).toDouble();
        // The share of the statement's working days that fall in this period: RozDore 30 of RozKol
        // 90 gives 0.333…. A zero RozKol gives NaN, so every cell built on it stays blank.
        const double share = rozKol != 0 ? double(rozDore) / rozKol : NAN;
        // A chapter without a base index has no ratio: its cells stay blank.
        const double ratio = base != 0 ? value / base : NAN;
        ReportLine line;
        line.discipline = name;
        // Cells follow the column order. With a difference of 900000, days 30/90, base 200 and
        // index 250, the work in the period is 300000, the ratio 1.25 and the coefficient 0.25.
        // The adjustment is then 0.25 × 900000 × 1/3 = 75000.
        line.cells = {q.value(3).toString(),
                      fixed2(q.value(4).toDouble()),
                      q.value(2).toString(),
                      fixed2(feli),
                      fixed2(ghabli),
                      general(difference),
                      QString::number(rozDore) + QLatin1Char('/') + QString::number(rozKol),
                      general(difference * share),
                      q.value(9).isNull() ? QString() : general(base),
                      general(value),
                      general(ratio),
                      general(ratio - 1),
                      general((ratio - 1) * difference * share)};
        c.lines << line;
    }
    return c;
}
