/*
 * Paints the icon on a 64-unit grid scaled to the requested square, then packs several sizes into
 * one QIcon.
 */
#include "app/ui/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QPixmap ProgramIcon::pixmap(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For size 16 the factor is 0.25, so the 60-unit tile fills 15 pixels.
    p.scale(size / 64.0, size / 64.0);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0f, 0x76, 0x6e));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // The sheet with its rows of measures.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(16, 10, 32, 44), 3, 3);
    p.setPen(QPen(QColor(0x0f, 0x76, 0x6e), 2.5, Qt::SolidLine, Qt::RoundCap));
    // y runs 20, 28, 36 and 44, which gives four rows.
    for (int y = 20; y <= 44; y += 8)
        p.drawLine(QPointF(22, y), QPointF(42, y));

    // A set square across the corner: the work is measured.
    QPainterPath square;
    square.moveTo(36, 56);
    square.lineTo(56, 56);
    square.lineTo(56, 36);
    square.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0x9e, 0x0b));
    p.drawPath(square);
    return pm;
}

QIcon ProgramIcon::icon()
{
    QIcon icon;
    // Each size is painted on its own, so small icons stay sharp rather than being scaled down.
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(pixmap(size));
    return icon;
}
