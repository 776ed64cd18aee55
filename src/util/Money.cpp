/*
 * Converts doubles, stored variants and amounts to and from the fixed-point count, rounding each
 * inexact step half to even so that ties do not drift one way. Values are read through fromDouble
 * or fromVariant and written through toVariant or toString.
 */
#include "util/Money.h"

#include <QLocale>
#include <cmath>

namespace {

// Example: 2.5 floors to 2 with diff 0.5 and stays at the even 2, while 3.5 goes up to 4.
qint64 roundHalfEven(long double x)
{
    const long double floorX = std::floor(x);
    const long double diff = x - floorX;
    qint64 n = static_cast<qint64>(floorX);
    if (diff > 0.5L || (diff == 0.5L && (n % 2 != 0)))
        ++n;
    return n;
}

} // namespace

Money Money::fromDouble(long double value)
{
    // The scaled value of a stored double such as 0.1 is 999.99999...; snap to the
    // nearest representable ten-thousandth before deciding a half.
    const long double scaled = value * Scale;
    const long double nearest = std::nearbyint(scaled);
    if (std::fabs(scaled - nearest) < 1e-6L)
        return fromUnits(static_cast<qint64>(nearest));
    return fromUnits(roundHalfEven(scaled));
}

Money Money::fromVariant(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    // Integer types count whole rials and a double counts rials with a fraction. Text such as "
    // 12.5 " is trimmed and parsed, and unparsable text reads as 0.
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromRials(v.toLongLong());
    case QMetaType::Double:
        return fromDouble(v.toDouble());
    default: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? fromDouble(d) : Money();
    }
    }
}

qint64 Money::roundedRials() const
{
    const qint64 whole = m_units / Scale;
    const qint64 rest = m_units % Scale; // same sign as m_units
    const qint64 half = Scale / 2;
    // Example: 15000 units gives whole 1 and rest 5000, a half with an odd whole, so 2 rials.
    // -25000 units gives -2, which is even and stays.
    if (rest > half || (rest == half && whole % 2 != 0))
        return whole + 1;
    if (rest < -half || (rest == -half && whole % 2 != 0))
        return whole - 1;
    return whole;
}

QVariant Money::toVariant() const
{
    if (m_units % Scale == 0)
        return QVariant::fromValue<qlonglong>(m_units / Scale);
    return QVariant(toDouble());
}

QString Money::toString() const
{
    const QLocale c = QLocale::c();
    const qint64 whole = m_units / Scale;
    qint64 frac = std::llabs(m_units % Scale);
    QString text = c.toString(whole);
    // For -5000 units, whole is 0 and carries no sign, so the minus is added here, giving "-0.5".
    if (m_units < 0 && whole == 0)
        text.prepend(QLatin1Char('-'));
    if (frac != 0) {
        // The remainder is padded to four digits, so 500 units read ".05" once the trailing zeros
        // are dropped.
        QString digits = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text;
}

Money Money::times(long double factor) const
{
    return fromUnits(roundHalfEven(static_cast<long double>(m_units) * factor));
}
