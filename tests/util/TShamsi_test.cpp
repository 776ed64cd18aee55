#include "util/TShamsi.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <cmath>
#include <limits>
#include <set>

namespace {

// The leap years (30 Esfand) that the calendar's arithmetic yields between 1300 and 1500.
// 1374 and 1407 are leap here, where the official calendar has 1375 and 1408.
const std::set<int> leapYears = {
    1300, 1304, 1308, 1312, 1317, 1321, 1325, 1329, 1333, 1337, 1341, 1346, 1350,
    1354, 1358, 1362, 1366, 1370, 1374, 1379, 1383, 1387, 1391, 1395, 1399, 1403,
    1407, 1412, 1416, 1420, 1424, 1428, 1432, 1436, 1440, 1445, 1449, 1453, 1457,
    1461, 1465, 1469, 1474, 1478, 1482, 1486, 1490, 1494, 1498,
};

int monthLength(int year, int month)
{
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return leapYears.count(year) ? 30 : 29;
}

// QDate counts Monday = 1 ... Sunday = 7; the calendar counts Saturday = 0 ... Friday = 6.
int shamsiWeekday(const QDate &d)
{
    return (d.dayOfWeek() + 1) % 7;
}

TShamsi fromInt8(int value)
{
    TShamsi t;
    t.setShamsiInt8(value);
    return t;
}

} // namespace

TEST(TShamsi, NewObjectIsDayNumberZero)
{
    TShamsi t;
    EXPECT_EQ(t.Date(), 0.0);
    EXPECT_EQ(t.ShamsiInt8(), 12781009);
    EXPECT_EQ(t.RozeHafte(), 0);
    EXPECT_EQ(t.NameRozeHafte(), QStringLiteral("شنبه"));
    EXPECT_EQ(t.NameMah(), QStringLiteral("دي"));
}

TEST(TShamsi, KnownGregorianDatesConvertBothWays)
{
    struct Case
    {
        QDate miladi;
        int shamsi;
        int weekday;
    };
    const Case cases[] = {
        {QDate(1899, 12, 30), 12781009, 0},
        {QDate(1921, 3, 21), 13000101, 2},
        {QDate(1996, 3, 20), 13741230, 4}, // 1374 is leap by the arithmetic
        {QDate(1996, 3, 21), 13750101, 5},
        {QDate(2017, 3, 20), 13951230, 2},
        {QDate(2017, 3, 21), 13960101, 3},
        {QDate(2018, 9, 22), 13970631, 0},
        {QDate(2018, 9, 23), 13970701, 1},
        {QDate(2021, 3, 20), 13991230, 0},
        {QDate(2021, 3, 21), 14000101, 1},
        {QDate(2029, 3, 20), 14071230, 3},
        {QDate(2122, 3, 20), 15001229, 6},
    };
    for (const Case &c : cases) {
        TShamsi fromMiladi;
        fromMiladi.setMiladi(c.miladi);
        EXPECT_EQ(fromMiladi.ShamsiInt8(), c.shamsi) << c.miladi.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(fromMiladi.RozeHafte(), c.weekday) << c.shamsi;
        EXPECT_EQ(fromInt8(c.shamsi).Miladi(), c.miladi) << c.shamsi;
    }
}

// Walks every Shamsi date of 1300 to 1500, month lengths taken from the leap-year list:
// each date must exist as written, follow the previous date by exactly one Gregorian day,
// convert back from its Gregorian day to itself, and sit at the right place in its season.
TEST(TShamsi, EveryDayFrom1300To1500RoundTripsAndFollowsThePreviousDay)
{
    QDate previous = QDate(1921, 3, 20);
    for (int year = 1300; year <= 1500; ++year) {
        for (int season = 1; season <= 4; ++season) {
            int seasonLength = 0;
            for (int month = season * 3 - 2; month <= season * 3; ++month)
                seasonLength += monthLength(year, month);

            int dayOfSeason = 0;
            for (int month = season * 3 - 2; month <= season * 3; ++month) {
                for (int day = 1; day <= monthLength(year, month); ++day) {
                    ++dayOfSeason;
                    const int int8 = year * 10000 + month * 100 + day;
                    const TShamsi s = fromInt8(int8);
                    ASSERT_EQ(s.ShamsiInt8(), int8);

                    const QDate miladi = s.Miladi();
                    ASSERT_EQ(miladi, previous.addDays(1)) << int8;
                    ASSERT_EQ(s.RozeHafte(), shamsiWeekday(miladi)) << int8;
                    // The stored day number sits just before the midnight that starts the day.
                    ASSERT_NEAR(s.Date(), TShamsi::MiladiToDate(miladi), 0.0001) << int8;
                    ASSERT_LT(s.Date(), TShamsi::MiladiToDate(miladi)) << int8;

                    TShamsi back;
                    back.setMiladi(miladi);
                    ASSERT_EQ(back.ShamsiInt8(), int8);
                    ASSERT_EQ(back.RozeHafte(), s.RozeHafte()) << int8;

                    ASSERT_EQ(s.Fasl(), season) << int8;
                    ASSERT_EQ(s.ChandominRuzeFasl(), dayOfSeason) << int8;
                    ASSERT_EQ(s.ChandominRuzeMandeTaEntehayeFasl(), seasonLength - dayOfSeason + 1)
                        << int8;
                    previous = miladi;
                }
            }
        }
        if (!leapYears.count(year)) {
            ASSERT_EQ(fromInt8(year * 10000 + 1230).ShamsiInt8(), (year + 1) * 10000 + 101) << year;
        }
    }
    EXPECT_EQ(previous, QDate(2122, 3, 20));
}

// A day number exactly on the instant a day begins: extended precision puts it in the last
// moment of 30 Esfand 1303, where double arithmetic would already say 1 Farvardin 1304.
TEST(TShamsi, DayBoundariesFallWhereExtendedPrecisionPutsThem)
{
    TShamsi t;
    t.setDate(9211.8241727012301);
    EXPECT_EQ(t.ShamsiInt8(), 13031230);
    EXPECT_EQ(t.RozeHafte(), 6);
}

TEST(TShamsi, SettersNormaliseOutOfRangeDaysAndMonths)
{
    struct Case
    {
        int start;
        void (TShamsi::*set)(int);
        int value;
        int expected;
    };
    const Case cases[] = {
        {13970631, &TShamsi::setRoz, 32, 13970701},
        {13970701, &TShamsi::setRoz, 31, 13970801},
        {13970701, &TShamsi::setRoz, 0, 13970631},
        {13960101, &TShamsi::setRoz, -1, 13951229},
        {13961201, &TShamsi::setRoz, 30, 13970101}, // 1396 has no 30 Esfand
        {13951201, &TShamsi::setRoz, 30, 13951230},
        {13960105, &TShamsi::setMah, 13, 13970105},
        {13960105, &TShamsi::setMah, 0, 13951205},
        {13960105, &TShamsi::setMah, 25, 13980105},
        {13960105, &TShamsi::setMah, -1, 13951105},
        {13960131, &TShamsi::setMah, 7, 13960801}, // Mehr has 30 days
        {13951230, &TShamsi::setSal, 1396, 13970101},
        {13951230, &TShamsi::setSal, 1399, 13991230},
    };
    for (const Case &c : cases) {
        TShamsi t = fromInt8(c.start);
        (t.*c.set)(c.value);
        EXPECT_EQ(t.ShamsiInt8(), c.expected) << c.start << " set " << c.value;
    }

    // The same carrying when the whole date is written at once.
    EXPECT_EQ(fromInt8(13970731).ShamsiInt8(), 13970801);
    EXPECT_EQ(fromInt8(13961230).ShamsiInt8(), 13970101);
    EXPECT_EQ(fromInt8(13961300).ShamsiInt8(), 13961229);
}

// A time of day takes part in the conversion, and the arithmetic's day does not begin at
// midnight (in 1396 it begins at about 02:33), so only whole days give calendar dates.
TEST(TShamsi, DateKeepsTheTimeOfDay)
{
    TShamsi t;
    t.setDate(42815.05);
    EXPECT_EQ(t.Date(), 42815.05);
    EXPECT_EQ(t.ShamsiInt8(), 13960101);
    t.setDate(42815.75);
    EXPECT_EQ(t.Date(), 42815.75);
    EXPECT_EQ(t.ShamsiInt8(), 13960102);
    EXPECT_EQ(t.Miladi(), QDate(2017, 3, 22)); // the nearest whole day

    t.setDate(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(t.Date(), 42815.75);
    t.setDate(std::numeric_limits<double>::infinity());
    EXPECT_EQ(t.ShamsiInt8(), 13960102);
}

TEST(TShamsi, SixDigitFormImpliesTheCentury13)
{
    EXPECT_EQ(fromInt8(13960105).ShamsiInt6(), 960105);
    EXPECT_EQ(fromInt8(13000101).ShamsiInt6(), 101);
    // A year the six digits cannot name keeps its eight digits rather than move a century.
    EXPECT_EQ(fromInt8(14000105).ShamsiInt6(), 14000105);
    EXPECT_EQ(fromInt8(12991229).ShamsiInt6(), 12991229);

    EXPECT_EQ(TShamsi::ShamsiInt6ToInt8(960105), 13960105);
    EXPECT_EQ(TShamsi::ShamsiInt6ToInt8(101), 13000101);
    EXPECT_EQ(TShamsi::ShamsiInt6ToInt8(14000105), 14000105);

    TShamsi t;
    t.setShamsiInt6(960105);
    EXPECT_EQ(t.ShamsiInt8(), 13960105);
    t.setShamsiInt6(14000105);
    EXPECT_EQ(t.ShamsiInt8(), 14000105);
}

TEST(TShamsi, NamesFollowMonthAndWeekday)
{
    const char16_t *months[] = {u"فروردين", u"ارديبهشت", u"خرداد", u"تير",   u"مرداد", u"شهريور",
                                u"مهر",     u"آبان",     u"آذر",   u"دي",    u"بهمن",  u"اسفند"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(fromInt8(13960001 + m * 100).NameMah(), QString::fromUtf16(months[m - 1])) << m;

    // 1 Mehr 1397 (23 September 2018) is a Sunday.
    const char16_t *weekdays[] = {u"يکشنبه", u"دوشنبه", u"سه شنبه", u"چهارشنبه",
                                  u"پنج شنبه", u"جمعه", u"شنبه"};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(fromInt8(13970701 + d).NameRozeHafte(), QString::fromUtf16(weekdays[d])) << d;
}

// The main window's date line is MiladiToShamsiKamel of today.
TEST(TShamsi, ShamsiKamelWritesTheFullDate)
{
    const QString nowruz1396 = QStringLiteral("سه شنبه  1  فروردين  ماه  1396");
    EXPECT_EQ(fromInt8(13960101).ShamsiKamel(), nowruz1396);
    EXPECT_EQ(TShamsi::MiladiToShamsiKamel(QDate(2017, 3, 21)), nowruz1396);
    EXPECT_EQ(TShamsi::MiladiToShamsiKamel(QDate(2018, 9, 22)),
              QStringLiteral("شنبه  31  شهريور  ماه  1397"));
    EXPECT_EQ(TShamsi::MiladiToShamsiKamel(QDate()), QString());
}

TEST(TShamsi, MinusCountsDaysBetweenEightDigitDates)
{
    struct Case
    {
        qint64 d1;
        qint64 d2;
        qint64 days;
    };
    const Case cases[] = {
        {13960101, 13951229, 2}, // 1395 has 30 Esfand
        {13970101, 13961229, 1},
        {13951229, 13960101, -2},
        {13960101, 13960101, 0},
        {13960331, 13960101, 92},
        {13970101, 13960101, 365},
        {13960101, 13950101, 366},
        {13960101 + (INT64_C(1) << 32), 13951229, 2}, // only the low 32 bits are read
    };
    for (const Case &c : cases)
        EXPECT_EQ(TShamsi::minus_SSMMRR(c.d1, c.d2), c.days) << c.d1 << " - " << c.d2;
}

TEST(TShamsi, SeasonPositions)
{
    struct Case
    {
        int date;
        int fasl;
        int dayOfSeason;
        int daysLeft;
    };
    const Case cases[] = {
        {13960101, 1, 1, 93},  {13960331, 1, 93, 1},  {13960401, 2, 1, 93},
        {13960631, 2, 93, 1},  {13960701, 3, 1, 90},  {13960930, 3, 90, 1},
        {13950701, 3, 1, 90},  {13961001, 4, 1, 89},  {13961229, 4, 89, 1},
        {13951001, 4, 1, 90},  {13951201, 4, 61, 30}, {13951230, 4, 90, 1},
        {13971001, 4, 1, 89},
    };
    for (const Case &c : cases) {
        const TShamsi t = fromInt8(c.date);
        EXPECT_EQ(t.Fasl(), c.fasl) << c.date;
        EXPECT_EQ(t.ChandominRuzeFasl(), c.dayOfSeason) << c.date;
        EXPECT_EQ(t.ChandominRuzeMandeTaEntehayeFasl(), c.daysLeft) << c.date;
    }
}

// The adjustment's fixed quarter lengths go by year mod 4, not by the calendar's leap years.
TEST(TShamsi, TedadRuzFaslGivesTheFixedSeasonLengths)
{
    struct Case
    {
        int sal;
        int fasl;
        int days;
    };
    const Case cases[] = {
        {1396, 1, 93}, {1396, 2, 93}, {1396, 3, 90}, {1395, 3, 90}, {1396, 4, 90},
        {1395, 4, 89}, {1399, 4, 89}, {1400, 4, 90}, {1396, 0, 0},  {1396, 5, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TShamsi::TedadRuzFasl(c.sal, c.fasl), c.days) << c.sal << "/" << c.fasl;
}

// Absurd input gives some date, never a crash or undefined arithmetic.
TEST(TShamsi, AbsurdInputStaysDefined)
{
    for (int v : {0, -1, 99999999, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        TShamsi t;
        t.setShamsiInt8(v);
        EXPECT_TRUE(std::isfinite(t.Date())) << v;
        t.ShamsiKamel();
        t.ChandominRuzeMandeTaEntehayeFasl();
    }
    for (double v : {1e300, -1e300, -1e7, 1e7}) {
        TShamsi t;
        t.setDate(v);
        t.ShamsiKamel();
        t.ChandominRuzeFasl();
    }
    SUCCEED();
}
