#include "reports/render/ReportPaint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QTextOption>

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
    const QRectF r = QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignRight, text);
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
