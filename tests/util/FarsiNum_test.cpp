/*
 * Checks FarsiNum's cardinal (ToStr) and ordinal (ToStrTartibi) conversions against tables of
 * expected Persian words, covering every single word, scale and join, and the largest and smallest
 * 64-bit values.
 */
#include "util/FarsiNum.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// One value and the exact UTF-16 text expected for it.
struct Case
{
    qint64 value;
    const char16_t *words;
};

// Every word of the tables appears at least once: each ones, teens, tens and hundreds word,
// each scale, and the joins between them.
const Case cardinals[] = {
    {0, u""},
    {1, u"يک"},
    {2, u"دو"},
    {3, u"سه"},
    {4, u"چهار"},
    {5, u"پنج"},
    {6, u"شش"},
    {7, u"هفت"},
    {8, u"هشت"},
    {9, u"نه"},
    {10, u"ده"},
    {11, u"يازده"},
    {12, u"دوازده"},
    {13, u"سيزده"},
    {14, u"چهارده"},
    {15, u"پانزده"},
    {16, u"شانزده"},
    {17, u"هفده"},
    {18, u"هيجده"},
    {19, u"نوزده"},
    {20, u"بيست"},
    {30, u"سي"},
    {40, u"چهل"},
    {50, u"پنجاه"},
    {60, u"شصت"},
    {70, u"هفتاد"},
    {80, u"هشتاد"},
    {90, u"نود"},
    {100, u"يکصد"},
    {200, u"دويست"},
    {300, u"سيصد"},
    {400, u"چهارصد"},
    {500, u"پانصد"},
    {600, u"ششصد"},
    {700, u"هفتصد"},
    {800, u"هشتصد"},
    {900, u"نهصد"},
    {21, u"بيست و يک"},
    {35, u"سي و پنج"},
    {99, u"نود و نه"},
    {101, u"يکصد و يک"},
    {105, u"يکصد و پنج"},
    {110, u"يکصد و ده"},
    {113, u"يکصد و سيزده"},
    {120, u"يکصد و بيست"},
    {999, u"نهصد و نود و نه"},
    {1000, u"يک هزار"},
    {1001, u"يک هزار و يک"},
    {1234, u"يک هزار و دويست و سي و چهار"},
    {10000, u"ده هزار"},
    {100000, u"يکصد هزار"},
    {1000000, u"يک ميليون"},
    {1000001, u"يک ميليون و يک"},
    {2000000000, u"دو ميليارد"},
    {INT64_C(1000000000000), u"يک بيليون"},
    {INT64_C(1000000000000000), u"يک بيليارد"},
    {INT64_C(1000000000000000000), u"يک ترليون"},
    {INT64_C(9223372036854775807), u"نه ترليون و دويست و بيست و سه بيليارد و سيصد و هفتاد و دو بيليون و سي و شش ميليارد و هشتصد و پنجاه و چهار ميليون و هفتصد و هفتاد و پنج هزار و هشتصد و هفت"},
};

// Ordinals from 1 upward, with compound numbers where only the last group takes the ordinal form.
const Case ordinals[] = {
    {1, u"اول"},
    {2, u"دوم"},
    {3, u"سوم"},
    {4, u"چهارم"},
    {10, u"دهم"},
    {13, u"سيزدهم"},
    {20, u"بيستم"},
    {23, u"بيست و سوم"},
    {100, u"يکصدم"},
    {103, u"يکصد و سوم"},
    {113, u"يکصد و سيزدهم"},
    {1000, u"يک هزارم"},
    {1000000, u"يک ميليونم"},
    // Thirtieth: the words end in a vowel, so the suffix is joined as "ام".
    {30, u"سي\u200Cام"},
    {130, u"يکصد و سي\u200Cام"},
};

} // namespace

// Each value is streamed on failure so that the failing table row is named.
TEST(FarsiNum, ToStrWritesCardinalWords)
{
    for (const Case &c : cardinals)
        EXPECT_EQ(FarsiNum::ToStr(c.value), QString::fromUtf16(c.words)) << c.value;
}

TEST(FarsiNum, ToStrTartibiWritesOrdinalWords)
{
    for (const Case &c : ordinals)
        EXPECT_EQ(FarsiNum::ToStrTartibi(c.value), QString::fromUtf16(c.words)) << c.value;
}

// A negative number is written as the minus word followed by its magnitude's words.
TEST(FarsiNum, NegativeCardinalIsTheMagnitudeAfterMinus)
{
    EXPECT_EQ(FarsiNum::ToStr(-15), QStringLiteral("منفي پانزده"));
    // The most negative value has no positive counterpart in 64 bits.
    EXPECT_TRUE(FarsiNum::ToStr(INT64_MIN).startsWith(QStringLiteral("منفي نه ترليون و دويست")));
    // INT64_MIN's magnitude is 9223372036854775808, one more than INT64_MAX, so its words must end
    // with the group 808 rather than the 807 of the maximum case above.
    EXPECT_TRUE(FarsiNum::ToStr(INT64_MIN).endsWith(QStringLiteral("هشتصد و هشت")));
}

// Zero and negative values have no ordinal and give an empty QString.
TEST(FarsiNum, NoOrdinalBelowOne)
{
    EXPECT_EQ(FarsiNum::ToStrTartibi(0), QString());
    EXPECT_EQ(FarsiNum::ToStrTartibi(-3), QString());
}
