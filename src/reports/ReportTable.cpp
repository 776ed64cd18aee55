/*
 * Turns banded content into a plain table for export: heads joined with their bands, one row per
 * line, and each cell of a numeric column read back into a figure with its decimals and grouping,
 * so the writers can store numbers shown as printed.
 */
#include "reports/ReportTable.h"

#include <cmath>

std::optional<double> ReportTable::figure(const QString &text, int *decimals, bool *grouped)
{
    // Read by hand: a large report has millions of cells. Accepted: an optional minus,
    // digits grouped by commas in threes (or not at all), decimals, an exponent.
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (i < n && t[i] == QLatin1Char('-'))
        ++i;
    const qsizetype wholeStart = i;
    int run = 0;
    bool commas = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++run;
            continue;
        }
        if (c != QLatin1Char(','))
            break;
        // A comma closes a group: the first of one to three digits, the others of three.
        if (run == 0 || run > 3 || (commas && run != 3))
            return std::nullopt;
        commas = true;
        run = 0;
    }
    // An empty text, a lone minus or a number starting with a point fails here, as does "12,34",
    // whose last group is not three digits.
    if (i == wholeStart || run == 0 || (commas && run != 3))
        return std::nullopt;
    int places = 0;
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        for (; i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i)
            ++places;
        // "1." with no digits after the point is refused.
        if (places == 0)
            return std::nullopt;
    }
    bool exponent = false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        const qsizetype digits = i;
        for (; i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) {
        }
        if (i == digits)
            return std::nullopt;
        exponent = true;
    }
    // Any trailing text, a unit or a second point, makes the cell text.
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = (commas ? QString(t).remove(QLatin1Char(',')) : t).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (decimals)
        *decimals = exponent ? 0 : places;
    if (grouped)
        *grouped = commas || std::fabs(v) < 1000;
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
            // A spanning line becomes one text cell holding its text.
            row.cells << Cell{line.text, std::nullopt, 0, true};
            t.rows << row;
            continue;
        }
        row.cells.reserve(line.cells.size());
        for (int i = 0; i < line.cells.size(); ++i) {
            Cell cell{line.cells[i], std::nullopt, 0, true};
            // Only columns marked numeric are read as figures; cells past the last column, and
            // blanks, stay text.
            if (i < content.columns.size() && content.columns[i].numeric)
                cell.number = figure(cell.text, &cell.decimals, &cell.grouped);
            row.cells << cell;
        }
        t.rows << row;
    }
    return t;
}
