#include "reports/render/ReportPaint.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QTextOption>

#include <algorithm>

namespace ReportPaint {

void beginPage(QPainter &p, double width, double height, const QRectF &target)
{
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / width, target.height() / height);
    p.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
    p.fillRect(QRectF(0, 0, width, height), Qt::white);
    p.setLayoutDirection(Qt::RightToLeft);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont reportFont(int size, bool bold)
{
    QFont f(QStringLiteral("Noto Naskh Arabic"));
    f.setFamilies({QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic")});
    f.setPixelSize(size); // in tenths of a millimetre: the layout's unit
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont figuresFont(const QFont &text)
{
    QFont f = text;
    f.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    return f;
}

double textHeight(const QFont &font, const QString &text, double width)
{
    if (text.isEmpty())
        return 0;
    // Most cells hold one short line: a figure fits when its widest possible advance does,
    // and another text when its measured advance does; both are far cheaper than laying it
    // out with wrapping.
    const QFontMetricsF metrics(font);
    static const QString figureChars = QStringLiteral("0123456789,.-");
    if (text.size() <= 24 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return figureChars.contains(c); })) {
        // The report's faces live as long as the program; their widest figure is kept.
        static QHash<const QFont *, double> widestOf;
        auto widest = widestOf.find(&font);
        if (widest == widestOf.end()) {
            double w = 0;
            for (const QChar c : figureChars)
                w = qMax(w, metrics.horizontalAdvance(c));
            widest = widestOf.insert(&font, w);
        }
        if (*widest * text.size() <= width)
            return metrics.height();
    }
    if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= width)
        return metrics.height();
    const QRectF r = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignRight, text);
    return r.height();
}

void drawText(QPainter &p, const QRectF &rect, const QString &text, bool numeric, Qt::Alignment align)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(numeric ? Qt::LeftToRight : Qt::RightToLeft);
    const Qt::Alignment natural = (numeric ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
    // Absolute: the painter's right-to-left direction would otherwise swap left and right.
    option.setAlignment((align == Qt::Alignment() ? natural : align) | Qt::AlignAbsolute);
    p.drawText(rect.adjusted(Padding, 2, -Padding, -2), text, option);
}

} // namespace ReportPaint
