/*
 * Sorts an engine error message into a Kind by searching it for fixed phrases, then maps each Kind
 * to a Persian explanation. persian() chains the two, and withDetail() appends the engine's own
 * text, trimmed and capped, as a detail line. Every function is static and keeps no state.
 */
#include "util/db/EngineErrorText.h"

#include <QStringList>

namespace {

// One entry of the lookup table: a lowercase phrase to search for and the kind it decides.
struct Pattern
{
    const char *text;
    EngineErrorText::Kind kind;
};

// The engine's messages are fixed texts; the first that a message contains decides.
// The ones listed first are the more specific.
const Pattern Patterns[] = {
    {"database disk image is malformed", EngineErrorText::Kind::Damaged},
    {"malformed database schema", EngineErrorText::Kind::Damaged},
    {"corrupt", EngineErrorText::Kind::Damaged},
    {"disk i/o error", EngineErrorText::Kind::Damaged},
    {"unsupported file format", EngineErrorText::Kind::NewerVersion},
    {"file is not a database", EngineErrorText::Kind::NotADatabase},
    {"file is encrypted", EngineErrorText::Kind::NotADatabase},
    {"database is locked", EngineErrorText::Kind::Locked},
    {"database table is locked", EngineErrorText::Kind::Locked},
    {"database schema is locked", EngineErrorText::Kind::Locked},
    {"readonly database", EngineErrorText::Kind::ReadOnly},
    {"read-only", EngineErrorText::Kind::ReadOnly},
    {"string or blob too big", EngineErrorText::Kind::TooLarge},
    {"too many", EngineErrorText::Kind::TooLarge},
    {"interrupted", EngineErrorText::Kind::TooSlow},
    {"unsafe use of", EngineErrorText::Kind::Unsafe},
    {"not authorized", EngineErrorText::Kind::Unsafe},
    {"no such table", EngineErrorText::Kind::NotAProject},
    {"no such column", EngineErrorText::Kind::NotAProject},
    {"no such view", EngineErrorText::Kind::NotAProject},
    {"unable to open database", EngineErrorText::Kind::CannotOpen},
};

} // namespace

// Lowercases the message before searching, which is why every phrase in the table is lowercase.
// The table is walked in order and the first phrase found wins, so a message containing both
// "malformed database schema" and "no such table" is Damaged, not NotAProject. An empty text, or
// one matching nothing, is Other.
EngineErrorText::Kind EngineErrorText::kind(const QString &engineText)
{
    const QString text = engineText.toLower();
    for (const Pattern &p : Patterns)
        if (text.contains(QLatin1String(p.text)))
            return p.kind;
    return Kind::Other;
}

QString EngineErrorText::explanation(Kind kind)
{
    // Kind::Other breaks out of the switch to the general text below. Having no default label lets
    // the compiler warn about a kind the switch does not handle.
    switch (kind) {
    case Kind::Damaged:
        return QStringLiteral("فايل آسيب ديده است و اطلاعات آن قابل اطمينان نيست. از آخرين نسخه پشتيبان فايل استفاده کنيد.");
    case Kind::NotADatabase:
        return QStringLiteral("اين فايل پايگاه داده نيست و فايل پروژه اين برنامه نيست. فايل درست را انتخاب کنيد.");
    case Kind::NotAProject:
        return QStringLiteral("ساختار اين فايل با فايل پروژه اين برنامه يکسان نيست (جدول يا ستوني که برنامه ميخواند در آن نيست)."
                              " اگر فايل با نسخه قديمي برنامه ساخته شده است، آن را ارتقا دهيد.");
    case Kind::Locked:
        return QStringLiteral("فايل در دست برنامه ديگري است. آن برنامه را ببنديد و دوباره امتحان کنيد.");
    case Kind::ReadOnly:
        return QStringLiteral("فايل فقط خواندني است و برنامه نميتواند در آن بنويسد. اجازه نوشتن فايل و پوشه آن را بررسي کنيد"
                              " يا فايل را در پوشه ديگري رونوشت کنيد.");
    case Kind::NewerVersion:
        return QStringLiteral("اين فايل با نسخه جديدتري از برنامه ساخته شده است. برنامه را به روز کنيد.");
    case Kind::TooLarge:
        return QStringLiteral("فايل مقاديري بزرگتر از حدي که برنامه ميخواند دارد؛ فايل سالم نيست و باز نميشود.");
    case Kind::TooSlow:
        return QStringLiteral("خواندن فايل بيش از حد طول کشيد و متوقف شد؛ ساختار فايل سالم نيست.");
    case Kind::Unsafe:
        return QStringLiteral("فايل دستوري دارد که برنامه هرگز اجرا نميکند؛ فايل ناامن است و باز نميشود.");
    case Kind::CannotOpen:
        return QStringLiteral("فايل پيدا نشد يا اجازه خواندن آن نيست.");
    case Kind::Other:
        break;
    }
    return QStringLiteral("پايگاه داده اين کار را نپذيرفت.");
}

QString EngineErrorText::persian(const QString &engineText)
{
    return withDetail(explanation(kind(engineText)), engineText);
}

QString EngineErrorText::withDetail(const QString &message, const QString &engineText)
{
    // Trimmed so that a text made only of blanks, or one ending in a newline, adds no empty detail
    // line.
    const QString detail = engineText.trimmed();
    if (detail.isEmpty())
        return message;
    // Caps the shown detail at 300 characters: a 450-character engine text becomes its first 300
    // followed by an ellipsis, 301 characters in all.
    constexpr int Longest = 300;
    return message + QStringLiteral("\nجزئيات: ")
           + (detail.size() > Longest ? detail.left(Longest) + QStringLiteral("…") : detail);
}
