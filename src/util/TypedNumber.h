#pragma once

#include <QString>
#include <optional>

// What a field takes beyond any finite number in range.
struct NumberRule
{
    bool nonNegative = false; // a unit price
    bool whole = false;       // a code, a count kept as an integer
};

// What people type as a number, read the one way every editor, dialog and the data layer
// read it: a leading minus (or the Unicode minus), decimals with "." or the Persian "٫",
// Persian (۰–۹) and Arabic-Indic digits, and thousands separators "," and "٬" between
// groups of three digits. "1,5" is refused rather than guessed at.
//
// A typed number is finite and smaller in size than Limit, so that it fits the money type
// (a 64-bit count of ten-thousandths of a rial) with room for the products it enters: a
// price of the largest size times a quantity in the thousands still fits.
class TypedNumber
{
public:
    static constexpr double Limit = 100'000'000'000.0; // 10^11, not itself allowed

    using Rule = NumberRule;

    // The text with ASCII digits, "." for the decimal separator, "-" for a minus, no
    // thousands separators and no spaces; empty when the grouping is wrong.
    static QString normalized(const QString &text);
    // The number, or nothing when the text is not one, is not finite or is out of range.
    static std::optional<double> read(const QString &text, Rule rule = {});
    // The Persian refusal naming the field and the range it takes.
    static QString refusal(const QString &field, const QString &text, Rule rule = {});
    // The range as the refusal states it, "-99,999,999,999 تا 99,999,999,999".
    static QString rangeText(Rule rule);
};
