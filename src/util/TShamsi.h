#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// One Shamsi (Persian solar) date together with the day number it denotes.
//
// Day numbers ("Date") count days since 30 December 1899 at midnight; a fraction is the
// time of day. The conversion is arithmetic, from a mean solar year of 365.24219647 days
// computed in x87 extended precision, not a table of official leap years: its leap years
// are the ones that arithmetic yields (1374 and 1407 rather than 1375 and 1408, for
// example). Dates are stored in the databases as integers: yyyymmdd (ShamsiInt8) and
// yymmdd with the century 13 implied (ShamsiInt6).
//
// Every change goes through the conversion, so the Shamsi fields always describe Date:
// a day or month written out of range is carried into the next or previous month or year.
class TShamsi
{
public:
    // 9 Dey 1278, day number 0, a Saturday.
    TShamsi();

    quint16 sal() const { return Vsal; }
    quint16 mah() const { return VMah; }
    quint16 roz() const { return VRoz; }
    // 0 = Saturday ... 6 = Friday.
    quint16 RozeHafte() const { return VRozeHafte; }
    double Date() const { return VDate; }

    // Each setter keeps the other two fields and normalises the result, so roz 32 of
    // month 6 is day 1 of month 7, mah 13 is month 1 of the next year and mah 0 month 12
    // of the year before.
    void setSal(int value);
    void setMah(int value);
    void setRoz(int value);
    // The fraction of the day is kept and takes part in the conversion. The arithmetic's
    // day does not begin at midnight (in 1396 at about 02:33), so a time of day can give
    // the next Shamsi date: pass whole days, or use setMiladi. A value that is not a finite
    // number leaves the date unchanged.
    void setDate(double value);

    // yyyymmdd.
    qint64 ShamsiInt8() const;
    // Reads yyyymmdd; month and day out of range are normalised like the setters'.
    void setShamsiInt8(int Value);

    // yymmdd for years 1300 to 1399. A year outside them cannot be written in six digits
    // and is given in the eight-digit form instead, which ShamsiInt6ToInt8 reads back
    // unchanged, so no date is silently moved by a century.
    qint64 ShamsiInt6() const;
    // Reads yymmdd (century 13) or, when the value is already eight digits, yyyymmdd.
    void setShamsiInt6(qint64 Value);
    // The eight-digit form of a stored date: a value below 1000000 is yymmdd of the
    // thirteenth century and gets 13000000 added; a larger value is taken unchanged.
    static qint64 ShamsiInt6ToInt8(qint64 Value);

    // The Gregorian day of the date (Date rounded to the nearest whole day).
    QDate Miladi() const;
    // An invalid QDate leaves the date unchanged.
    void setMiladi(const QDate &DM);
    // The day number of a Gregorian date (0 for 30 December 1899).
    static double MiladiToDate(const QDate &DM);

    QString NameMah() const;
    QString NameRozeHafte() const;
    // Weekday, day, month name, "ماه" and year, e.g. "سه شنبه  1  فروردين  ماه  1396".
    QString ShamsiKamel() const;

    // Season (quarter) of the year: 1 = months 1-3, ..., 4 = months 10-12.
    int Fasl() const;
    // Which day of its season the date is, counting from 1.
    int ChandominRuzeFasl() const;
    // Days from the date to the end of its season, the date itself included, counted on
    // this calendar (the last day of a season gives 1).
    int ChandominRuzeMandeTaEntehayeFasl() const;

    // ShamsiKamel of a Gregorian date; empty for an invalid QDate.
    static QString MiladiToShamsiKamel(const QDate &DM);

    // The fixed season lengths the price adjustment divides a year into: 93 for seasons 1
    // and 2, 90 for season 3, and for season 4 90 when sal mod 4 = 0 and 89 otherwise.
    // This rule is the adjustment's own and does not follow the calendar's leap years.
    // A season outside 1 to 4 has 0 days.
    static int TedadRuzFasl(int sal, int Fasl);

    // Days from d2 to d1, both yyyymmdd (only the low 32 bits of each are read).
    static qint64 minus_SSMMRR(qint64 d1, qint64 d2);

private:
    void ShamsiToDate(int y, int m, int d);
    void DateToShamsi(double x);

    quint16 Vsal = 0;
    quint16 VMah = 0;
    quint16 VRoz = 0;
    quint16 VRozeHafte = 0;
    double VDate = 0;
};
