#include "reports/ReportTable.h"

#include <QRegularExpression>

#include <cmath>

std::optional<double> ReportTable::figure(const QString &text, int *decimals, bool *grouped)
{
    static const QRegularExpression plain(QStringLiteral(R"(^-?(\d{1,3}(,\d{3})*|\d+)(\.(\d+))?([eE][-+]?\d+)?$)"));
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = plain.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = QString(t).remove(QLatin1Char(',')).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (decimals)
        *decimals = m.captured(5).isEmpty() ? int(m.captured(4).size()) : 0;
    if (grouped)
        *grouped = t.contains(QLatin1Char(',')) || std::fabs(v) < 1000;
    return v;
}

ReportTable ReportTable::of(const ReportContent &content)
{
    ReportTable t;
    t.title = content.title;
    t.statementLine = content.statementLine;
    for (const ReportColumn &c : content.columns)
        t.heads << (c.band.isEmpty() ? c.head : c.band + QStringLiteral(" - ") + c.head);
    t.rows.reserve(content.lines.size());
    for (const ReportLine &line : content.lines) {
        Row row;
        row.kind = line.kind;
        if (line.cells.isEmpty()) {
            row.spanning = true;
            row.cells << Cell{line.text, std::nullopt, 0, true};
            t.rows << row;
            continue;
        }
        row.cells.reserve(line.cells.size());
        for (int i = 0; i < line.cells.size(); ++i) {
            Cell cell{line.cells[i], std::nullopt, 0, true};
            if (i < content.columns.size() && content.columns[i].numeric)
                cell.number = figure(cell.text, &cell.decimals, &cell.grouped);
            row.cells << cell;
        }
        t.rows << row;
    }
    return t;
}
