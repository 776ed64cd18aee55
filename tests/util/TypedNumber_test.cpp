/*
 * Checks that TypedNumber::read turns typed text into a double under a Rule, or into nothing when
 * the text is no acceptable amount. It also checks that TypedNumber::refusal builds the message
 * that names the field, the refused text and the allowed range. The first test runs a table of
 * texts through read. The second compares whole refusal strings.
 */
#include "util/TypedNumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row of the table: a nullopt value means the text must be refused, and the default Rule sets
// neither nonNegative nor whole.
struct ReadCase
{
    QString text;
    std::optional<double> value;
    TypedNumber::Rule rule = {};
};

TEST(TypedNumberTest, ReadsWhatPeopleTypeAndRefusesWhatIsNoAmount)
{
    // Grouping commas pass only in groups of three, so "1,000" gives 1000 while "1,00" and "1,5"
    // fail. The bound is exclusive: "99,999,999,999" passes and "100,000,000,000" fails.
    const ReadCase cases[] = {
        {"-5", -5.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"۱۲۳", 123.0},
        {"٠١٢٣٤٥٦٧٨٩", 123456789.0},
        {"۱٫۲۵", 1.25},
        {"−۳", -3.0},                      // the Unicode minus
        {" 42 ", 42.0},
        {"1,000", 1000.0},
        {"۱٬۰۰۰٬۰۰۰", 1000000.0},
        {"12,345.5", 12345.5},
        {"1,5", std::nullopt},             // a decimal comma is not guessed at
        {"1,00", std::nullopt},
        {"1000,000", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {"5-", std::nullopt},
        {"abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"1e308", std::nullopt},
        {"1e3", std::nullopt},             // letters are not what people type for amounts
        {"9223372036854775807", std::nullopt},
        {"99,999,999,999", 99999999999.0},
        {"100,000,000,000", std::nullopt}, // the limit itself is out
        {"-99999999999", -99999999999.0},
        {"-1", std::nullopt, {.nonNegative = true}},
        {"0", 0.0, {.nonNegative = true}},
        {"-0", 0.0, {.nonNegative = true}},
        {"2.5", std::nullopt, {.whole = true}},
        {"۲", 2.0, {.whole = true}},
    };
    for (const ReadCase &c : cases) {
        const std::optional<double> got = TypedNumber::read(c.text, c.rule);
        // Presence is asserted before the value is compared, so *c.value below is read only when
        // both sides hold a number.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text.toStdString();
        if (got) {
            EXPECT_EQ(*got, *c.value) << c.text.toStdString();
            // EXPECT_EQ cannot catch this case because -0.0 == 0.0 is true, so signbit is checked
            // so that "-0" comes back as a plain zero.
            EXPECT_FALSE(std::signbit(*got) && *got == 0.0) << "no negative zero: " << c.text.toStdString();
        }
    }
}

// The range in the message follows the rule: nonNegative starts it at 0, whole changes the
// wording, and no rule gives the symmetric range.
TEST(TypedNumberTest, RefusalNamesTheFieldAndTheRange)
{
    EXPECT_EQ(TypedNumber::refusal("في", "-5", {.nonNegative = true}),
              "«-5» در «في» پذيرفته نيست: عددي از 0 تا 99,999,999,999 وارد کنيد.");
    EXPECT_EQ(TypedNumber::refusal("مقدار پيمانکار", "nan"),
              "«nan» در «مقدار پيمانکار» پذيرفته نيست: عددي از -99,999,999,999 تا 99,999,999,999 وارد کنيد.");
    EXPECT_EQ(TypedNumber::refusal("آيتم", "2.5", {.whole = true}),
              "«2.5» در «آيتم» پذيرفته نيست: عدد صحيحي از -99,999,999,999 تا 99,999,999,999 وارد کنيد.");
}

} // namespace
