#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <compare>

// A fixed-point amount with four decimals: a 64-bit count of ten-thousandths of a rial.
// Money columns are read into it and every sum of money is done in it, so amounts never
// drift the way binary fractions do.
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) { Money m; m.m_units = units; return m; }
    static constexpr Money fromRials(qint64 rials) { return fromUnits(rials * Scale); }
    // Nearest ten-thousandth, halves to the even neighbour.
    static Money fromDouble(long double value);
    // A stored value: null, integer, real or numeric text; anything else reads 0.
    static Money fromVariant(const QVariant &v);

    constexpr qint64 units() const { return m_units; }
    long double toLongDouble() const { return static_cast<long double>(m_units) / Scale; }
    double toDouble() const { return static_cast<double>(toLongDouble()); }
    // Whole rials, halves to the even neighbour.
    qint64 roundedRials() const;
    // The form kept in the database: an integer when whole, else a real.
    QVariant toVariant() const;
    // "1,234,567" for whole amounts, with up to four decimals otherwise.
    QString toString() const;

    constexpr Money operator+(Money o) const { return fromUnits(m_units + o.m_units); }
    constexpr Money operator-(Money o) const { return fromUnits(m_units - o.m_units); }
    constexpr Money operator-() const { return fromUnits(-m_units); }
    Money &operator+=(Money o) { m_units += o.m_units; return *this; }
    Money &operator-=(Money o) { m_units -= o.m_units; return *this; }
    // Multiplies by a factor and rounds to four decimals, halves to even.
    Money times(long double factor) const;
    constexpr auto operator<=>(const Money &) const = default;

private:
    qint64 m_units = 0;
};
