#include "util/FarsiNum.h"

#include <array>

namespace {

using Words = std::array<const char16_t *, 10>;

constexpr Words ones = {u"", u"يک", u"دو", u"سه", u"چهار", u"پنج", u"شش", u"هفت", u"هشت", u"نه"};
constexpr Words tens = {u"", u"ده", u"بيست", u"سي", u"چهل", u"پنجاه", u"شصت", u"هفتاد", u"هشتاد", u"نود"};
constexpr Words teens = {u"ده", u"يازده", u"دوازده", u"سيزده", u"چهارده",
                         u"پانزده", u"شانزده", u"هفده", u"هيجده", u"نوزده"};
constexpr Words hundreds = {u"", u"يکصد", u"دويست", u"سيصد", u"چهارصد",
                            u"پانصد", u"ششصد", u"هفتصد", u"هشتصد", u"نهصد"};
// Scale of each group of three digits, the units group first.
constexpr std::array<const char16_t *, 7> scales = {
    u"", u" هزار", u" ميليون", u" ميليارد", u" بيليون", u" بيليارد", u" ترليون"};

// Word parts are joined with " و " when both sides have words.
void join(QString &text, QStringView part)
{
    if (!text.isEmpty() && !part.isEmpty())
        text += QStringLiteral(" و ");
    text += part;
}

QString groupWords(unsigned g)
{
    QString text;
    join(text, hundreds[g / 100]);
    const unsigned r = g % 100;
    if (r / 10 == 1) {
        join(text, teens[r % 10]);
    } else {
        join(text, tens[r / 10]);
        join(text, ones[r % 10]);
    }
    return text;
}

QString magnitudeWords(quint64 value)
{
    // 1000^6 is the largest scale; a 64-bit magnitude has at most 9 of it.
    QString text;
    quint64 divisor = 1000000000000000000ULL;
    for (int k = 7; k >= 1; --k) {
        const QString words = groupWords(static_cast<unsigned>(value / divisor));
        if (!words.isEmpty()) {
            join(text, words);
            text += QStringView(scales[k - 1]);
        }
        value %= divisor;
        divisor /= 1000;
    }
    return text;
}

} // namespace

QString FarsiNum::ToStr(qint64 value)
{
    if (value < 0)
        return QStringLiteral("منفي ") + magnitudeWords(0 - static_cast<quint64>(value));
    return magnitudeWords(static_cast<quint64>(value));
}

QString FarsiNum::ToStrTartibi(qint64 value)
{
    if (value < 1)
        return QString();
    if (value == 1)
        return QStringLiteral("اول");
    QString s = ToStr(value);
    // The words then end in "سه", which becomes "سو" before the suffix: سوم, not سهم.
    if (value % 10 == 3 && value % 100 != 13)
        s[s.size() - 1] = QChar(u'و');
    // "سي" ends in a vowel: thirtieth is "سي" + zero-width non-joiner + "ام", never "سيم".
    if (value % 100 == 30)
        return s + QStringLiteral("\u200Cام");
    return s + QStringLiteral("م");
}
