/*
 * Writes a report's table to an .xlsx or .csv file. Both writers first turn the content into a
 * ReportTable, whose cells in numeric columns carry parsed figures, decimals and grouping. The
 * xlsx writer builds the sheet in a side file through libxlsxwriter and renames it over the target
 * only after the workbook closes without error. The csv writer does the same through QSaveFile,
 * whose commit replaces the target.
 */
#include "reports/ReportExport.h"

#include "reports/ReportTable.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include <xlsxwriter.h>

namespace {

QString cannotWrite(const QString &fileName)
{
    return QStringLiteral("نوشتن فايل %1 ممكن نيست").arg(fileName);
}

// Excel refuses sheet names longer than 31 letters or holding []:*?/\.
QString sheetName(const QString &title)
{
    // "a[b]:c" loses its brackets and colon to become "abc"; a title left empty gives the sheet
    // the name "Report".
    QString name = title.simplified();
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        name.remove(c);
    name = name.left(31).trimmed();
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

QString numberFormat(int decimals, bool grouped)
{
    const QString whole = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    // numberFormat(2, true) gives "#,##0.00"; numberFormat(0, false) gives "0".
    return decimals > 0 ? whole + QLatin1Char('.') + QString(decimals, QLatin1Char('0')) : whole;
}

class Workbook
{
public:
    // The UTF-8 path is kept in m_file for as long as the workbook is open.
    explicit Workbook(const QString &fileName) : m_file(fileName.toUtf8())
    {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE; // rows go out as they are written
        // A null book, when the file cannot be created, is caught by writeXlsx when it adds the
        // sheet.
        m_book = workbook_new_opt(m_file.constData(), &options);
    }
    ~Workbook()
    {
        if (m_book)
            workbook_close(m_book);
    }
    lxw_workbook *book() const { return m_book; }
    // Returns false when there is no book or closing fails; clearing m_book keeps the destructor
    // from closing it a second time.
    bool close()
    {
        if (!m_book)
            return false;
        const lxw_error e = workbook_close(m_book);
        m_book = nullptr;
        return e == LXW_NO_ERROR;
    }
    // decimals < 0: a text.
    lxw_format *format(bool bold, int decimals = -1, bool grouped = true)
    {
        // The low two bits hold bold and grouped, the rest decimals + 1, so each combination gets
        // its own key: bold, grouped with two decimals is 3 * 4 + 2 + 1 = 15, and text formats
        // fall in 0 to 3.
        const int key = (decimals + 1) * 4 + (bold ? 2 : 0) + (grouped ? 1 : 0);
        if (lxw_format *f = m_formats.value(key))
            return f;
        lxw_format *f = workbook_add_format(m_book);
        format_set_reading_order(f, 2); // right to left
        if (bold)
            format_set_bold(f);
        if (decimals >= 0) {
            format_set_num_format(f, numberFormat(decimals, grouped).toUtf8().constData());
            // Figures are switched back to left to right, over the right-to-left default set
            // above.
            format_set_reading_order(f, 1);
        }
        m_formats.insert(key, f);
        return f;
    }

private:
    QByteArray m_file;
    lxw_workbook *m_book = nullptr;
    QHash<int, lxw_format *> m_formats;
};

QString csvField(const QString &text)
{
    // Only a field holding a comma, quote, CR or LF is quoted, with inner quotes doubled: a"b
    // becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString csvNumber(const ReportTable::Cell &cell)
{
    // Precondition: cell.number is set. No thousands separators: 1234.5 with two decimals gives
    // "1234.50".
    return QString::number(*cell.number, 'f', cell.decimals);
}

} // namespace

bool ReportExport::writeXlsx(const ReportContent &content, const QString &fileName, QString *error)
{
    // The library reports a file it cannot create on stderr; a folder that is not there
    // or not writable is told here instead.
    const QFileInfo folder(QFileInfo(fileName).absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        if (error)
            *error = cannotWrite(fileName);
        return false;
    }
    const ReportTable table = ReportTable::of(content);
    // Written beside the target and put in its place once complete, so a failure never
    // leaves a half-written file nor takes away an earlier one.
    const QString partial = fileName + QStringLiteral(".part");
    Workbook wb(partial);
    lxw_worksheet *ws = wb.book() ? workbook_add_worksheet(wb.book(), sheetName(table.title).toUtf8().constData()) : nullptr;
    if (!ws) {
        wb.close();
        QFile::remove(partial);
        if (error)
            *error = cannotWrite(fileName);
        return false;
    }
    worksheet_right_to_left(ws);
    // At least one column, so the spanning lambda can fall back to a single cell when there is
    // nothing to merge.
    const int columns = qMax(1, int(table.heads.size()));
    for (int i = 0; i < content.columns.size(); ++i)
        worksheet_set_column(ws, i, i, 3.0 * qMax(1, content.columns[i].width), nullptr);

    const auto text = [&](lxw_row_t r, lxw_col_t c, const QString &s, lxw_format *f) {
        worksheet_write_string(ws, r, c, s.toUtf8().constData(), f);
    };
    const auto spanning = [&](lxw_row_t r, const QString &s, lxw_format *f) {
        if (columns > 1)
            worksheet_merge_range(ws, r, 0, r, columns - 1, s.toUtf8().constData(), f);
        else
            text(r, 0, s, f);
    };
    // In constant-memory mode the library takes rows only in ascending order; this single counter,
    // only ever raised, keeps that.
    lxw_row_t row = 0;
    spanning(row++, table.title, wb.format(true));
    if (!table.statementLine.isEmpty())
        spanning(row++, table.statementLine, wb.format(false));
    for (int i = 0; i < table.heads.size(); ++i)
        text(row, i, table.heads[i], wb.format(true));
    // The panes freeze above the first body row, so the title, statement line and heads stay in
    // view.
    worksheet_freeze_panes(ws, ++row, 0);

    for (const ReportTable::Row &r : table.rows) {
        // Group headers, footers and the report footer are bold, detail lines plain.
        const bool bold = r.kind != ReportLine::Kind::Detail;
        if (r.spanning) {
            spanning(row++, r.cells.value(0).text, wb.format(bold));
            continue;
        }
        for (int i = 0; i < r.cells.size(); ++i) {
            const ReportTable::Cell &cell = r.cells[i];
            // Cells parsed as figures become number cells with their printed decimals and
            // grouping; empty text cells are not written at all.
            if (cell.number)
                worksheet_write_number(ws, row, i, *cell.number, wb.format(bold, cell.decimals, cell.grouped));
            else if (!cell.text.isEmpty())
                text(row, i, cell.text, wb.format(bold));
        }
        ++row;
    }
    // Each step runs only if the one before it succeeded; on any failure the side file is removed,
    // and an earlier target is lost only if removing it succeeded but the rename then failed.
    if (!wb.close() || (QFile::exists(fileName) && !QFile::remove(fileName)) || !QFile::rename(partial, fileName)) {
        QFile::remove(partial);
        if (error)
            *error = cannotWrite(fileName);
        return false;
    }
    return true;
}

bool ReportExport::writeCsv(const ReportContent &content, const QString &fileName, QString *error)
{
    const ReportTable table = ReportTable::of(content);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = cannotWrite(fileName);
        return false;
    }
    QStringList lines;
    lines.reserve(table.rows.size() + 1);
    QStringList fields;
    for (const QString &h : table.heads)
        fields << csvField(h);
    // The first line is the column heads, quoted where needed.
    lines << fields.join(QLatin1Char(','));
    for (const ReportTable::Row &r : table.rows) {
        fields.clear();
        for (const ReportTable::Cell &cell : r.cells)
            fields << (cell.number ? csvNumber(cell) : csvField(cell.text));
        lines << fields.join(QLatin1Char(','));
    }
    // The UTF-8 byte-order mark goes first, so spreadsheets read the Persian texts as UTF-8.
    file.write("\xEF\xBB\xBF");
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    // Lines are CRLF separated, with a closing CRLF after the last.
    file.write("\r\n");
    if (!file.commit()) {
        if (error)
            *error = cannotWrite(fileName);
        return false;
    }
    return true;
}
