/*
 * Fits a DBGrid's columns to a chosen list of fields. It installs a FieldDelegate that gives the
 * read-only fields no editor, hides the row header, and lets apply hide every column whose field
 * is not listed, move the listed ones into list order and size each to the wider of its cells and
 * its title. apply runs at construction, whenever the dataset resets or gains or loses columns,
 * and after setTitleLines changes how many lines a title may wrap onto. titleWidth finds the
 * narrowest width at which a title still fits those lines, and shownFields reads the header back
 * in visual order.
 */
#include "util/ui/GridColumns.h"

#include "util/ui/DBGrid.h"
#include "util/ui/FieldDelegate.h"

#include <QHeaderView>

GridColumns::GridColumns(DBGrid *grid, const QStringList &fields, const QStringList &readOnlyFields)
    : QObject(grid), m_grid(grid), m_fields(fields), m_delegate(new FieldDelegate(grid))
{
    m_delegate->setReadOnlyFields(readOnlyFields);
    grid->setItemDelegate(m_delegate);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    // The style's minimum follows the font's widest glyph, which in an Arabic-script font
    // is a ligature many digits wide; short columns such as a code would never fit.
    grid->horizontalHeader()->setMinimumSectionSize(grid->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    // A grid without a dataset gets no connections, and apply then returns at once.
    if (Dataset *ds = grid->dataset()) {
        // Connected after the header, so this runs once the header has handled the reset,
        // which forgets hidden and moved sections.
        connect(ds, &QAbstractItemModel::modelReset, this, &GridColumns::apply);
        connect(ds, &QAbstractItemModel::columnsInserted, this, &GridColumns::apply);
        connect(ds, &QAbstractItemModel::columnsRemoved, this, &GridColumns::apply);
    }
    apply();
}

void GridColumns::setTitleLines(int lines)
{
    // At least one line: 0 or -2 becomes 1.
    m_titleLines = qMax(1, lines);
    QHeaderView *header = m_grid->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(m_titleLines > 1 ? Qt::TextWordWrap : 0));
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The header is made tall enough for m_titleLines lines plus the style's margins on both
    // sides, with 4 pixels to spare.
    header->setMinimumHeight(header->fontMetrics().lineSpacing() * m_titleLines + margins + 4);
    apply();
}

int GridColumns::titleWidth(const QString &title) const
{
    const QFontMetrics fm = m_grid->horizontalHeader()->fontMetrics();
    const int full = fm.horizontalAdvance(title);
    if (m_titleLines <= 1)
        return full;
    // The narrowest width at which the title still wraps onto the allowed lines.
    const int height = fm.lineSpacing() * m_titleLines;
    // Binary search over widths: high starts at the one-line width, which always fits, and each
    // step keeps the smallest width found to fit.
    int low = 1;
    int high = full;
    while (low < high) {
        const int mid = (low + high) / 2;
        // The rectangle is ten times the allowed height, so the measured height shows how many
        // lines the wrap really takes. The width test rejects a width narrower than a single
        // unbreakable word.
        const QRect r = fm.boundingRect(QRect(0, 0, mid, 10 * height), Qt::TextWordWrap, title);
        if (r.height() <= height && r.width() <= mid)
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

void GridColumns::apply()
{
    Dataset *ds = m_grid ? m_grid->dataset() : nullptr;
    if (!ds)
        return;
    QHeaderView *header = m_grid->horizontalHeader();
    const int columns = ds->columnCount();
    for (int c = 0; c < columns; ++c) {
        const int field = ds->fieldOfColumn(c);
        const QString name = field >= 0 ? ds->fields()[field].name : QString();
        // Matched without regard to case. A column with no field has an empty name and stays
        // hidden unless m_fields holds an empty name.
        bool shown = false;
        for (const QString &f : m_fields)
            shown = shown || f.compare(name, Qt::CaseInsensitive) == 0;
        header->setSectionHidden(c, !shown);
    }
    // visual is the next position to fill. A listed field that the dataset lacks is skipped and
    // takes no position.
    int visual = 0;
    // Both header margins plus 8 pixels of padding are added to every title width.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    for (const QString &f : m_fields) {
        const int c = ds->columnOfField(f);
        if (c < 0)
            continue;
        const int from = header->visualIndex(c);
        if (from != visual)
            header->moveSection(from, visual);
        ++visual;
        const int title = titleWidth(ds->headerData(c, Qt::Horizontal).toString()) + margins;
        const int cells = static_cast<const QAbstractItemView *>(m_grid.data())->sizeHintForColumn(c);
        // The column gets whichever is wider. With cells needing 60 pixels and a title needing 90
        // with its margins, the column is 90 wide.
        header->resizeSection(c, qMax(cells, title));
    }
}

QStringList GridColumns::shownFields() const
{
    QStringList out;
    Dataset *ds = m_grid ? m_grid->dataset() : nullptr;
    if (!ds)
        return out;
    const QHeaderView *header = m_grid->horizontalHeader();
    // Walks visual positions, so the names come out in the order the user sees them. Hidden
    // columns and columns with no field are left out.
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        const int field = ds->fieldOfColumn(c);
        if (!header->isSectionHidden(c) && field >= 0)
            out << ds->fields()[field].name;
    }
    return out;
}
