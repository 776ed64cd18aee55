/*
 * Builds the content of the five statement report kinds, in plain and P variants. The template
 * name, stripped of a trailing P, picks the builder, and the P itself turns on contractor-only
 * figures. Rows and header are read from the project before branching, and only the grand summary
 * also needs the project's per-discipline coefficients.
 */
#include "reports/StatementReports.h"

#include "data/TMDM.h"
#include "pricing/DisciplineCoefficients.h"
#include "reports/DetailedReport.h"
#include "reports/DisciplineSummaryReport.h"
#include "reports/FinancialReport.h"
#include "reports/GrandSummaryReport.h"
#include "reports/MeasurementSummaryReport.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRows.h"
#include "util/db/TableDataset.h"

namespace {

// Opens the price-list dataset if needed, then keys coefficients by Code. Only the first row of
// each Code is kept, so later duplicates are ignored.
QHash<qint64, DisciplineCoefficients> projectCoefficients(TMDM &mdm)
{
    Dataset &ds = *mdm.ATFaharesProj;
    if (!ds.isActive())
        ds.open();
    QHash<qint64, DisciplineCoefficients> byCode;
    for (int row = 0; row < ds.recordCount(); ++row) {
        const qint64 code = Dataset::toInt(ds.valueAt(row, QStringLiteral("Code")));
        if (!byCode.contains(code))
            byCode.insert(code, DisciplineCoefficients::fromRow(ds, row));
    }
    return byCode;
}

// Example: "frxmaliP" becomes "frxmali". A name without a trailing P is returned unchanged.
QString withoutContractorSuffix(const QString &name)
{
    return name.endsWith(QLatin1Char('P')) ? name.chopped(1) : name;
}

// The order matters: build picks a builder by index, and any other known kind falls through to the
// last one, the grand summary.
const QStringList Kinds{QStringLiteral("frxrizmetre"), QStringLiteral("frxkholaseyemetre"), QStringLiteral("frxmali"),
                        QStringLiteral("frxkholasereshte"), QStringLiteral("frxkholasekol")};

} // namespace

bool StatementReports::isKnown(const QString &templateName)
{
    return Kinds.contains(withoutContractorSuffix(templateName));
}

ReportContent StatementReports::build(TMDM &mdm, const QString &templateName, const ReportFilter &filter)
{
    const QString kind = withoutContractorSuffix(templateName);
    if (!Kinds.contains(kind))
        return {};
    // The P is tested on the full template name, so stripping and this check agree.
    const bool contractorOnly = templateName.endsWith(QLatin1Char('P'));
    const QList<ReportRow> rows = ReportRows::read(mdm, filter);
    // The header always comes from headerStatementId, even when the rows cover every statement.
    const ReportHeader header = ReportHeader::read(mdm, filter.headerStatementId);
    ReportContent content;
    if (kind == Kinds[0])
        content = DetailedReport::build(rows, header, contractorOnly);
    else if (kind == Kinds[1])
        content = MeasurementSummaryReport::build(rows, header, contractorOnly);
    else if (kind == Kinds[2])
        content = FinancialReport::build(rows, header, contractorOnly);
    else if (kind == Kinds[3])
        content = DisciplineSummaryReport::build(rows, header, contractorOnly);
    else
        content = GrandSummaryReport::build(rows, header, projectCoefficients(mdm), contractorOnly);
    return content;
}
