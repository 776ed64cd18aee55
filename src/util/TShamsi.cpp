#include "util/TShamsi.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

// The conversion is defined on the x87 80-bit format: the epoch offset carries digits that
// a double cannot hold, and the day boundaries fall where that precision puts them.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "TShamsi needs long double with at least a 64-bit mantissa");

namespace {

// Mean solar year and epoch offset, both in extended precision.
constexpr long double Y = 365.24219647L;
constexpr long double E = 467065.0000241787555L;
// Start of the reverse sum: -467064.00002417876385, a double chosen so that a converted
// date lands a little (about two seconds) before the midnight that starts its day.
constexpr double D0 = std::bit_cast<double>(0xC11C81E00006569CULL);

// Truncation toward zero. Values beyond the 64-bit range saturate and NaN gives 0, so no
// day number, however absurd, makes the conversion undefined.
qint64 Trunc(long double v)
{
    if (std::isnan(v))
        return 0;
    constexpr long double limit = 9.2e18L;
    if (v >= limit)
        return static_cast<qint64>(limit);
    if (v <= -limit)
        return -static_cast<qint64>(limit);
    return static_cast<qint64>(v);
}

// Nearest whole number, halves to the even neighbour (the FPU's default rounding).
qint64 Round(long double v)
{
    return Trunc(std::nearbyint(v));
}

double toDouble(long double v)
{
    return static_cast<double>(v);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

const std::array<QString, 7> &weekdayNames()
{
    static const std::array<QString, 7> names = {
        QStringLiteral("شنبه"),     QStringLiteral("يکشنبه"),   QStringLiteral("دوشنبه"),
        QStringLiteral("سه شنبه"),  QStringLiteral("چهارشنبه"), QStringLiteral("پنج شنبه"),
        QStringLiteral("جمعه"),
    };
    return names;
}

const std::array<QString, 12> &monthNames()
{
    static const std::array<QString, 12> names = {
        QStringLiteral("فروردين"), QStringLiteral("ارديبهشت"), QStringLiteral("خرداد"),
        QStringLiteral("تير"),     QStringLiteral("مرداد"),    QStringLiteral("شهريور"),
        QStringLiteral("مهر"),     QStringLiteral("آبان"),     QStringLiteral("آذر"),
        QStringLiteral("دي"),      QStringLiteral("بهمن"),     QStringLiteral("اسفند"),
    };
    return names;
}

const QDate &dayZero()
{
    static const QDate d(1899, 12, 30);
    return d;
}

} // namespace

TShamsi::TShamsi()
{
    setDate(0);
}

void TShamsi::setSal(int value)
{
    ShamsiToDate(value, VMah, VRoz);
}

void TShamsi::setMah(int value)
{
    ShamsiToDate(Vsal, value, VRoz);
}

void TShamsi::setRoz(int value)
{
    ShamsiToDate(Vsal, VMah, value);
}

void TShamsi::setDate(double value)
{
    if (!std::isfinite(value))
        return;
    VDate = value;
    DateToShamsi(value);
}

qint64 TShamsi::ShamsiInt8() const
{
    return qint64(Vsal) * 10000 + VMah * 100 + VRoz;
}

void TShamsi::setShamsiInt8(int Value)
{
    ShamsiToDate(Value / 10000, (Value / 100) % 100, Value % 100);
}

qint64 TShamsi::ShamsiInt6() const
{
    if (Vsal < 1300 || Vsal > 1399)
        return ShamsiInt8();
    return qint64(Vsal % 100) * 10000 + VMah * 100 + VRoz;
}

void TShamsi::setShamsiInt6(qint64 Value)
{
    setShamsiInt8(static_cast<int>(ShamsiInt6ToInt8(Value)));
}

qint64 TShamsi::ShamsiInt6ToInt8(qint64 Value)
{
    return Value < 1000000 ? Value + 13000000 : Value;
}

QDate TShamsi::Miladi() const
{
    return dayZero().addDays(Round(VDate));
}

void TShamsi::setMiladi(const QDate &DM)
{
    if (DM.isValid())
        setDate(MiladiToDate(DM));
}

double TShamsi::MiladiToDate(const QDate &DM)
{
    return static_cast<double>(dayZero().daysTo(DM));
}

QString TShamsi::NameMah() const
{
    return VMah >= 1 && VMah <= 12 ? monthNames()[VMah - 1] : QString();
}

QString TShamsi::NameRozeHafte() const
{
    return VRozeHafte < 7 ? weekdayNames()[VRozeHafte] : QString();
}

QString TShamsi::ShamsiKamel() const
{
    const QString gap = QStringLiteral("  ");
    return NameRozeHafte() + gap + QString::number(VRoz) + gap + NameMah()
        + QStringLiteral("  ماه  ") + QString::number(Vsal);
}

int TShamsi::Fasl() const
{
    return (VMah - 1) / 3 + 1;
}

int TShamsi::ChandominRuzeFasl() const
{
    TShamsi first;
    first.ShamsiToDate(Vsal, (Fasl() - 1) * 3 + 1, 1);
    return static_cast<int>(Round(static_cast<long double>(VDate) - first.VDate) + 1);
}

int TShamsi::ChandominRuzeMandeTaEntehayeFasl() const
{
    // Day 1 of the next season; after season 4 that is month 13, i.e. Farvardin of the next
    // year, so the last season ends with the calendar's own last day of Esfand.
    TShamsi next;
    next.ShamsiToDate(Vsal, Fasl() * 3 + 1, 1);
    return static_cast<int>(Round(static_cast<long double>(next.VDate) - VDate));
}

QString TShamsi::MiladiToShamsiKamel(const QDate &DM)
{
    if (!DM.isValid())
        return QString();
    TShamsi t;
    t.setMiladi(DM);
    return t.ShamsiKamel();
}

int TShamsi::TedadRuzFasl(int sal, int Fasl)
{
    switch (Fasl) {
    case 1:
    case 2:
        return 93;
    case 3:
        return 90;
    case 4:
        return sal % 4 == 0 ? 90 : 89;
    default:
        return 0;
    }
}

qint64 TShamsi::minus_SSMMRR(qint64 d1, qint64 d2)
{
    TShamsi a;
    TShamsi b;
    a.setShamsiInt8(static_cast<qint32>(d1));
    b.setShamsiInt8(static_cast<qint32>(d2));
    return Round(static_cast<long double>(a.VDate) - b.VDate);
}

// Shamsi year, month and day to the day number, then back through DateToShamsi, which
// carries a day beyond the end of its month into the next month or year.
void TShamsi::ShamsiToDate(int y, int m, int d)
{
    qint64 year = y;
    qint64 month = m;
    if (month < 1 || month > 12) {
        const qint64 shift = floorDiv(month - 1, 12);
        year += shift;
        month -= shift * 12;
    }

    // Each partial sum is stored as a double, as VDate itself is.
    double V = toDouble(static_cast<long double>(D0) + Trunc(year * Y));
    if (month > 7) {
        V = toDouble(static_cast<long double>(V) + 186);
        V = toDouble(static_cast<long double>(V) + (month - 7) * 30);
    } else {
        V = toDouble(static_cast<long double>(V) + (month - 1) * 31);
    }
    V = toDouble(static_cast<long double>(V) + d);

    VDate = V;
    DateToShamsi(V);
}

// Day number to Shamsi year, month, day and weekday. Months 1-6 have 31 days, 7-11 have 30,
// and month 12 has 29, or 30 when the year's last day comes from the first instant of the
// next mean year (the e = 0 case below).
void TShamsi::DateToShamsi(double x)
{
    // A is held as a double: rounding it there snaps a day number produced by
    // ShamsiToDate (a few 1e-15 below the day's start) onto the start of its day.
    const double A = toDouble(static_cast<long double>(x) + E);

    qint64 weekday = Trunc(static_cast<long double>(A) + 3) % 7;
    if (weekday < 0)
        weekday += 7;

    qint64 year = static_cast<quint16>(Trunc(A / Y));
    qint64 e = Trunc(A - year * Y);
    if (e == 0) {
        --year;
        e = 366;
    }

    qint64 month;
    qint64 day;
    if (e > 186) {
        const qint64 ep = e - 186;
        month = ep % 30 == 0 ? 6 + ep / 30 : 7 + ep / 30;
        day = Trunc(A - year * Y - 186 - (month - 7) * 30);
    } else {
        month = e % 31 == 0 ? e / 31 : e / 31 + 1;
        day = Trunc(A - year * Y - (month - 1) * 31);
    }

    Vsal = static_cast<quint16>(year);
    VMah = static_cast<quint16>(month);
    VRoz = static_cast<quint16>(day);
    VRozeHafte = static_cast<quint16>(weekday);
}
