#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QRectF;

// What painting every report page shares, banded or free-form: the page's scale, the faces
// and the text drawing. Sizes and places are in tenths of a millimetre, the unit the pages
// are laid out in.
namespace ReportPaint {

// Inner space between a cell's border and its text.
constexpr double Padding = 8;

// Saves the painter and sets it up to paint a white page of width × height tenths of a
// millimetre scaled into target, right to left; the caller restores it.
void beginPage(QPainter &p, double width, double height, const QRectF &target);

// The Persian face of the reports at size tenths of a millimetre.
QFont reportFont(int size, bool bold = false);
// The same size and weight in a Latin face, for figures: the Arabic faces draw the decimal
// point so that it reads as a thousands separator.
QFont figuresFont(const QFont &text);
// Height the text needs when wrapped into width.
double textHeight(const QFont &font, const QString &text, double width);
// Words read right to left from the rectangle's right edge, figures left to right in its
// middle, unless align says otherwise; the text wraps inside the padded rectangle.
void drawText(QPainter &p, const QRectF &rect, const QString &text, bool numeric, Qt::Alignment align = {});

} // namespace ReportPaint
