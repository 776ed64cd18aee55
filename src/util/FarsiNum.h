#pragma once

#include <QString>
#include <QtGlobal>

// Whole numbers as Persian words, cardinal and ordinal.
class FarsiNum
{
public:
    FarsiNum() = delete;

    // Cardinal words: 1234 is "يک هزار و دويست و سي و چهار"; 0 is the empty text.
    // A negative value is written as "منفي" followed by the words of its magnitude.
    static QString ToStr(qint64 value);
    // Ordinal words: 1 is "اول", 3 is "سوم", 13 is "سيزدهم", 20 is "بيستم", and 30, whose
    // words end in a vowel, "سي" + ZWNJ + "ام". A value below 1 has no ordinal and gives the
    // empty text.
    static QString ToStrTartibi(qint64 value);
};
