/*
 * Lays a report's lines out on pages once, in tenths of a millimetre, and then paints any page
 * into any target rectangle. The constructor derives the column widths and the vertical bands of a
 * page (header, band row, column heads, body, footer) from the content. It then calls paginate,
 * which records for each page the lines it holds with their top and height. paintPage replays that
 * record: it sets up the page's scale, then paints the header, each placed line and the footer.
 * Line heights come from measured text, so the faces used to measure must match those used to
 * paint.
 */
#include "reports/render/ReportPainter.h"

#include "reports/ReportTexts.h"
#include "reports/render/ReportPaint.h"
#include "util/ufile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QTextOption>

using namespace ReportPaint;

namespace {

// Sizes here are in tenths of a millimetre; MinLine is the least height of any body line and of
// the column heads.
constexpr double MinLine = 45;
constexpr double LogoSize = 230;
constexpr double ParamLine = 40;
constexpr double FooterHeight = 170;
constexpr double NoteHeight = 50;

// Made once and reused, since lineHeight and paintLine ask for them on every line.
const QFont &bodyFont()
{
    static const QFont f = reportFont(28);
    return f;
}

const QFont &boldFont()
{
    static const QFont f = reportFont(28, true);
    return f;
}

// Only detail lines and group headers at level 2 or deeper are drawn in the regular weight; every
// other line is bold.
bool isBoldLine(const ReportLine &l)
{
    return l.kind != ReportLine::Kind::Detail && !(l.kind == ReportLine::Kind::GroupHeader && l.level >= 2);
}

QColor fillOf(const ReportLine &l)
{
    switch (l.kind) {
    case ReportLine::Kind::GroupHeader:
        // Deeper group headers get lighter shades; level 3 and beyond are white like detail lines.
        return l.level == 0 ? QColor(0xcf, 0xd8, 0xe3) : l.level == 1 ? QColor(0xe3, 0xe9, 0xf0) : l.level == 2 ? QColor(0xf3, 0xf5, 0xf8) : QColor(Qt::white);
    case ReportLine::Kind::GroupFooter:
        return QColor(0xf7, 0xf2, 0xe4);
    case ReportLine::Kind::ReportFooter:
        return QColor(0xee, 0xe4, 0xc8);
    case ReportLine::Kind::Detail:
        break;
    }
    return Qt::white;
}

} // namespace

ReportPainter::ReportPainter(const ReportContent &content) : m_content(content), m_width(content.pageWidthMm * 10), m_height(content.pageHeightMm * 10)
{
    m_logo.load(ufile::progPath(QStringLiteral("logo.jpg")));
    // Each column gets a share of the inner width in proportion to its width, a width under 1
    // counting as 1: widths 2, 1, 1 on a 1900-wide inner area give 950, 475 and 475.
    const double inner = m_width - 2 * Margin;
    int total = 0;
    for (const ReportColumn &c : m_content.columns)
        total += qMax(1, c.width);
    for (const ReportColumn &c : m_content.columns)
        m_columnWidths << inner * qMax(1, c.width) / qMax(1, total);

    // The particulars fill two columns, so 5 of them take 3 rows. The heads start below the taller
    // of the logo and the title plus those rows, and 70 lower again for the statement line:
    // max(230, 100 + 3 × 40 = 220) + 70 + Margin 100 = 400.
    const int paramRows = (m_content.params.size() + 1) / 2;
    m_headsTop = Margin + qMax(LogoSize, 100 + paramRows * ParamLine) + 70;
    m_headsHeight = MinLine;
    // The heads row is as tall as the tallest wrapped head, measured in the bold face it is
    // painted in.
    for (int i = 0; i < m_content.columns.size(); ++i)
        m_headsHeight = qMax(m_headsHeight, textHeight(boldFont(), m_content.columns[i].head, m_columnWidths[i] - 2 * Padding) + 2 * Padding);
    // The band row is MinLine high when any column has a band, and zero when none does.
    for (const ReportColumn &c : m_content.columns)
        m_bandHeight = c.band.isEmpty() ? m_bandHeight : MinLine;
    m_bodyTop = m_headsTop + m_bandHeight + m_headsHeight;
    // The body ends above the footer, and above the footer note's strip as well when there is a
    // note.
    m_bodyBottom = m_height - Margin - FooterHeight - (m_content.footerNote.isEmpty() ? 0 : NoteHeight);
    paginate();
}

// A line without cells is one text across the whole inner width; otherwise its tallest cell
// decides, and cells beyond the last column are ignored. The result is padded and never below
// MinLine.
double ReportPainter::lineHeight(const ReportLine &line) const
{
    const QFont &font = isBoldLine(line) ? boldFont() : bodyFont();
    double h = 0;
    if (line.cells.isEmpty())
        h = textHeight(font, line.text, m_width - 2 * Margin - 2 * Padding);
    for (int i = 0; i < line.cells.size() && i < m_columnWidths.size(); ++i)
        h = qMax(h, textHeight(font, line.cells[i], m_columnWidths[i] - 2 * Padding));
    return qMax(MinLine, h + 2 * Padding);
}

void ReportPainter::paginate()
{
    // All heights are measured before placing, because a group header looks ahead at the heights
    // of the lines after it.
    QList<double> heights;
    heights.reserve(m_content.lines.size());
    for (const ReportLine &line : m_content.lines)
        heights << lineHeight(line);
    // The first page exists even with no lines, so pageCount is at least 1.
    m_pages.append(Page{});
    double y = m_bodyTop;
    for (int i = 0; i < m_content.lines.size(); ++i) {
        const ReportLine &line = m_content.lines[i];
        // A line taller than a whole body is cut at the page's foot rather than looping.
        const double h = qMin(heights[i], m_bodyBottom - m_bodyTop);
        // A group's header goes with the group's first line, never alone at a page's foot.
        double needed = h;
        // A header, a subheader and a detail line of 45 each need 135 together; if only 100 remain
        // on the page, the header moves to a new page with them.
        for (int next = i + 1; line.kind == ReportLine::Kind::GroupHeader && next < m_content.lines.size(); ++next) {
            const ReportLine &following = m_content.lines[next];
            needed += heights[next];
            if (following.kind != ReportLine::Kind::GroupHeader || following.newPage)
                break;
        }
        // Capped at one body's height, so the need can always be met by a fresh page.
        needed = qMin(needed, m_bodyBottom - m_bodyTop);
        // A page never stays empty: a new one starts only when the current page already holds a
        // line and this line asks for a new page or would cross the body's foot.
        if (!m_pages.last().lines.isEmpty() && (line.newPage || y + needed > m_bodyBottom)) {
            m_pages.append(Page{});
            y = m_bodyTop;
        }
        // A page's price-list name is that of its first line.
        if (m_pages.last().lines.isEmpty())
            m_pages.last().discipline = line.discipline;
        // The cut height is stored, so paintLine never draws a line taller than the body.
        m_pages.last().lines.append({i, y, h});
        y += h;
    }
}

int ReportPainter::firstLineOf(int page) const
{
    if (page < 0 || page >= m_pages.size() || m_pages[page].lines.isEmpty())
        return -1;
    return m_pages[page].lines.constFirst().line;
}

QList<QRectF> ReportPainter::columnRects(double y, double height) const
{
    // The first column is the rightmost.
    QList<QRectF> rects;
    // Walking leftward from the right margin: widths 950, 475, 475 with the right edge at 2000
    // give rectangles starting at 1050, 575 and 100.
    double right = m_width - Margin;
    for (const double w : m_columnWidths) {
        rects << QRectF(right - w, y, w, height);
        right -= w;
    }
    return rects;
}

void ReportPainter::paintPage(QPainter &p, int page, const QRectF &target) const
{
    if (page < 0 || page >= m_pages.size())
        return;
    // beginPage saves the painter; the restore at the end pairs with it.
    beginPage(p, m_width, m_height, target);
    paintHeader(p, m_pages[page]);
    for (const Placed &placed : m_pages[page].lines)
        paintLine(p, m_content.lines[placed.line], placed.y, placed.height);
    paintFooter(p, page);
    p.restore();
}

void ReportPainter::paintHeader(QPainter &p, const Page &page) const
{
    const double right = m_width - Margin;
    // The logo fits a 230-square box at the top right, keeping its aspect; without a logo the
    // space is left blank.
    if (!m_logo.isNull()) {
        const QSizeF fitted = QSizeF(m_logo.size()).scaled(LogoSize, LogoSize, Qt::KeepAspectRatio);
        p.drawImage(QRectF(right - fitted.width(), Margin, fitted.width(), fitted.height()), m_logo);
    }
    p.setPen(Qt::black);
    p.setFont(reportFont(60, true));
    drawText(p, QRectF(Margin, Margin, m_width - 2 * Margin, 90), m_content.title, false, Qt::AlignCenter);

    // The particulars in two columns between the logo and the left margin.
    p.setFont(reportFont(26));
    // area is the width between the logo (plus a 30 gap) and the left margin. Particular i goes to
    // row i % rows, in the right half for the first rows of them and in the left half after: with
    // 5, i = 3 lands in row 0 of the left half.
    const double area = right - LogoSize - 30 - Margin;
    const int rows = (m_content.params.size() + 1) / 2;
    for (int i = 0; i < m_content.params.size(); ++i) {
        const double x = right - LogoSize - 30 - (i / rows + 1) * area / 2;
        drawText(p, QRectF(x, Margin + 100 + (i % rows) * ParamLine, area / 2, ParamLine), m_content.params[i], false);
    }

    p.setFont(reportFont(30, true));
    // The statement line takes the right half and the page's price-list line the left half, both
    // 65 above the heads.
    const double y = m_headsTop - 65;
    drawText(p, QRectF(m_width / 2, y, right - m_width / 2, 60), m_content.statementLine, false);
    if (!page.discipline.isEmpty())
        drawText(p, QRectF(Margin, y, m_width / 2 - Margin, 60), ReportTexts::PriceListPrefix + page.discipline, false,
                 Qt::AlignLeft | Qt::AlignVCenter);

    p.setFont(boldFont());
    // Columns under a band have their heads below it; the others' heads fill both rows.
    const QList<QRectF> rects = columnRects(m_headsTop, m_bandHeight + m_headsHeight);
    const auto box = [&p](const QRectF &rect, const QString &text) {
        p.fillRect(rect, QColor(0xb8, 0xc6, 0xd6));
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(rect);
        drawText(p, rect, text, false, Qt::AlignCenter);
    };
    // A band is drawn once, at the first column of its run of neighbours. It spans from that
    // column's right edge to the last one's left edge, because columns run right to left.
    for (int i = 0; i < rects.size(); ++i) {
        const QString &band = m_content.columns[i].band;
        if (band.isEmpty()) {
            box(rects[i], m_content.columns[i].head);
            continue;
        }
        box(rects[i].adjusted(0, m_bandHeight, 0, 0), m_content.columns[i].head);
        if (i == 0 || m_content.columns[i - 1].band != band) {
            int last = i;
            while (last + 1 < rects.size() && m_content.columns[last + 1].band == band)
                ++last;
            box(QRectF(QPointF(rects[last].left(), m_headsTop), QPointF(rects[i].right(), m_headsTop + m_bandHeight)), band);
        }
    }
}

void ReportPainter::paintLine(QPainter &p, const ReportLine &line, double y, double height) const
{
    p.setFont(isBoldLine(line) ? boldFont() : bodyFont());
    p.setPen(QPen(Qt::black, 2));
    // A line without cells is one filled box across the inner width, its text at the right.
    if (line.cells.isEmpty()) {
        const QRectF rect(Margin, y, m_width - 2 * Margin, height);
        p.fillRect(rect, fillOf(line));
        p.drawRect(rect);
        drawText(p, rect, line.text, false);
        return;
    }
    const QList<QRectF> rects = columnRects(y, height);
    // Hundreds of thousands of cells go into a large report: the white page needs no
    // fill, an empty cell no text, and the two faces are made once.
    const QColor fill = fillOf(line);
    if (fill != Qt::white)
        p.fillRect(QRectF(rects.last().topLeft(), rects.first().bottomRight()), fill);
    const bool bold = isBoldLine(line);
    static const QFont figures = figuresFont(bodyFont());
    static const QFont boldFigures = figuresFont(boldFont());
    for (int i = 0; i < rects.size(); ++i) {
        p.drawRect(rects[i]);
        // Columns past the line's cells are still ruled but left blank.
        const QString &text = i < line.cells.size() ? line.cells[i] : QString();
        if (text.isEmpty())
            continue;
        // Each cell is clipped to its own box, so cut or overflowing text cannot spill into its
        // neighbours; save and restore keep that clip from reaching the next cell.
        p.save();
        p.setClipRect(rects[i], Qt::IntersectClip);
        const bool numeric = m_content.columns[i].numeric;
        // Numeric columns use the Latin face in the line's weight.
        p.setFont(numeric ? (bold ? boldFigures : figures) : (bold ? boldFont() : bodyFont()));
        drawText(p, rects[i], text, numeric);
        p.restore();
    }
}

void ReportPainter::paintFooter(QPainter &p, int page) const
{
    const double top = m_height - Margin - FooterHeight + 20;
    const double third = (m_width - 2 * Margin) / 3;
    p.setFont(reportFont(26));
    p.setPen(Qt::black);
    if (!m_content.footerNote.isEmpty())
        drawText(p, QRectF(Margin, m_bodyBottom + 5, m_width - 2 * Margin, NoteHeight - 5), m_content.footerNote, false);
    // At most three signatures, one per third of the inner width from the right; any beyond the
    // third are not drawn.
    for (int i = 0; i < m_content.signatures.size() && i < 3; ++i)
        drawText(p, QRectF(m_width - Margin - (i + 1) * third, top, third, 90), m_content.signatures[i], false,
                 Qt::AlignHCenter | Qt::AlignTop);
    QString number;
    // The page template's two placeholders are replaced: page index 0 of 12 reads with 1 and 12.
    if (m_content.pageOfPages)
        number = QString(ReportTexts::PageOfPages)
                     .replace(QStringLiteral("[Page#]"), QString::number(page + 1))
                     .replace(QStringLiteral("[TotalPages#]"), QString::number(m_pages.size()));
    else
        number = ReportTexts::Page + QLatin1Char(' ') + QString::number(page + 1);
    drawText(p, QRectF(Margin, m_height - Margin - 50, m_width - 2 * Margin, 50), number, false, Qt::AlignCenter);
}

bool ReportPainter::writePdf(const ReportContent &content, const QString &fileName, QString *error)
{
    // Lays the content out afresh for a one-off file; the inherited writePdf does the writing.
    return ReportPainter(content).writePdf(fileName, error);
}
