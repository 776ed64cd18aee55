#pragma once

#include <QString>
#include <QStringList>

// The price-list year of a project: exactly two digits (the Shamsi year 13yy), naming the
// database yy.mdb in the program's DB folder. The year is read from project files, which
// come from other people, so it never becomes part of a path before it is checked here.
class PriceListYear
{
public:
    PriceListYear() = delete;

    // Exactly two ASCII digits.
    static bool isWellFormed(const QString &year);
    // The year's database when the year is well formed and its file exists inside the DB
    // folder (after following links); otherwise empty.
    static QString file(const QString &year);
    static bool exists(const QString &year) { return !file(year).isEmpty(); }
    // The years whose database the program has, in ascending order.
    static QStringList available();
    // The same, joined for a message ("94، 95، 96").
    static QString availableText();
    // The year to use when the wanted one cannot be: preferred when the program has it,
    // else the latest year it has (empty when it has none).
    static QString fallback(const QString &preferred);
    // A year typed or stored with Persian or Arabic-Indic digits and blanks around it,
    // in the two-digit form; anything else is returned as it stands.
    static QString normalized(const QString &year);
    // A stored value shortened for a message: a crafted one may be very long.
    static QString shown(const QString &value);
};
