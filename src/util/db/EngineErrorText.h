#pragma once

#include <QString>

// Turns the database engine's English error text into what the user is told: in Persian,
// what is wrong with the file and what to do about it, with the engine's own words after
// it as a detail for whoever looks further.
class EngineErrorText
{
public:
    EngineErrorText() = delete;

    enum class Kind {
        Damaged,      // the file's pages do not hold together
        NotADatabase, // not a database at all (or encrypted)
        NotAProject,  // a database, but tables or columns the program reads are missing
        Locked,       // another program holds the file
        ReadOnly,     // the file or its folder cannot be written
        NewerVersion, // made with a newer engine or a newer version of the program
        TooLarge,     // a value larger than the program reads
        TooSlow,      // a read stopped at its time bound
        Unsafe,       // the file asks for something the program never allows
        CannotOpen,   // missing, or no permission to read
        Other
    };

    static Kind kind(const QString &engineText);
    // The Persian explanation of a kind (without detail).
    static QString explanation(Kind kind);
    // The explanation for an engine text, followed by the text itself as the detail.
    static QString persian(const QString &engineText);
    // Appends the engine's text as a detail line to a Persian message (nothing when empty).
    static QString withDetail(const QString &message, const QString &engineText);
};
