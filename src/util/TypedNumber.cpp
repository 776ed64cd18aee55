/*
 * Reads a typed number in two passes. normalized rewrites the text to ASCII digits, "." and an
 * optional sign, checking the thousands grouping as it goes. read parses that with the C locale,
 * then applies Limit and the field's rule. refusal and rangeText build the Persian message a
 * caller shows when read gives nothing.
 */
#include "util/TypedNumber.h"

#include <QLocale>
#include <cmath>

namespace {

bool isGroupSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QChar(0x066C); // Arabic thousands separator
}

bool isDecimalSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QChar(0x066B); // Arabic decimal separator
}

bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c == QChar(0x2212) || c == QChar(0x2013);
}

// Digits keep their value whatever their script; only decimal digits count.
int digitValue(QChar c)
{
    // Letters and other numeric categories (fractions, superscripts) give -1, so normalized
    // refuses them.
    return c.category() == QChar::Number_DecimalDigit ? c.digitValue() : -1;
}

} // namespace

QString TypedNumber::normalized(const QString &text)
{
    QString out;
    out.reserve(text.size());
    int groupDigits = -1;      // digits since the last thousands separator; -1 before any
    int leadingDigits = 0;     // digits before the first separator
    bool afterDecimal = false;
    bool anyDigit = false;
    for (const QChar c : text) {
        if (c.isSpace() || c == QChar(0x200C) || c == QChar(0x200F) || c == QChar(0x200E))
            continue; // spaces and the direction marks a right-to-left edit may hold
        if (const int d = digitValue(c); d >= 0) {
            out += QLatin1Char(char('0' + d));
            anyDigit = true;
            // A digit after a thousands separator counts toward that group; before any separator
            // it counts as a leading digit; digits after the decimal point count in neither.
            if (groupDigits >= 0 && !afterDecimal)
                ++groupDigits;
            else if (!afterDecimal)
                ++leadingDigits;
            continue;
        }
        if (isGroupSeparator(c)) {
            // Refused are a separator after the decimal point, one before any digit, one after
            // more than three leading digits, and one closing a group that is not exactly three
            // digits: "12,345,678" passes, "1234,567" fails here.
            if (afterDecimal || !anyDigit || leadingDigits > 3 || (groupDigits >= 0 && groupDigits != 3))
                return {};
            groupDigits = 0;
            continue;
        }
        // Any other character ends the integer part, so the last group must be complete: "1,23.5"
        // is refused at the ".".
        if (groupDigits >= 0 && !afterDecimal && groupDigits != 3)
            return {};
        if (isDecimalSeparator(c)) {
            if (afterDecimal)
                return {};
            afterDecimal = true;
            out += QLatin1Char('.');
        } else if (isMinus(c) || c == QLatin1Char('+')) {
            // A sign is taken only as the first character kept, so "1-2" and "--1" are refused;
            // spaces and marks before it were already skipped.
            if (!out.isEmpty())
                return {};
            out += isMinus(c) ? QLatin1Char('-') : QLatin1Char('+');
        } else {
            return {};
        }
    }
    // The same check for text that ends inside its integer part, which is where "1,5" is refused.
    if (groupDigits >= 0 && !afterDecimal && groupDigits != 3)
        return {};
    return out;
}

std::optional<double> TypedNumber::read(const QString &text, Rule rule)
{
    const QString plain = normalized(text);
    // The normalized text may be empty, a lone sign or a lone "."; with no digit there is no
    // number.
    bool anyDigit = false;
    for (const QChar c : plain)
        anyDigit = anyDigit || c.isDigit();
    if (!anyDigit)
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // Limit itself is refused, so the largest size taken is just below 10^11.
    if (!ok || !std::isfinite(value) || std::fabs(value) >= Limit)
        return std::nullopt;
    if ((rule.nonNegative && value < 0) || (rule.whole && value != std::trunc(value)))
        return std::nullopt;
    // "-0" parses to negative zero, which equals 0.0 and so comes back as plain 0.0.
    return value == 0.0 ? 0.0 : value; // no negative zero
}

QString TypedNumber::rangeText(Rule rule)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions); // with thousands separators
    // qint64(Limit) - 1 is 99999999999, written with "," between groups of three.
    const QString largest = c.toString(qint64(Limit) - 1);
    return (rule.nonNegative ? QStringLiteral("0") : QLatin1Char('-') + largest) + QStringLiteral(" تا ") + largest;
}

QString TypedNumber::refusal(const QString &field, const QString &text, Rule rule)
{
    return QStringLiteral("«%1» در «%2» پذيرفته نيست: %3 از %4 وارد کنيد.")
        .arg(text.trimmed(), field, rule.whole ? QStringLiteral("عدد صحيحي") : QStringLiteral("عددي"),
             rangeText(rule));
}
