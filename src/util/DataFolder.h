#pragma once

#include <QString>

// Where the files the program writes live: DB/ (the year lists receive the star items of
// the project opened, projects are opened from there) and logo.jpg. A program folder that
// can be written keeps them itself, so a portable folder works in place. An installed one
// cannot: each user then works on a copy in the user's data location (on Linux
// ~/.local/share/sorvanek/, shared by the desktop program and the command-line tool), made
// on first use and kept in step with the installed files (see DataCopy).
//
// The decision is taken for the program folder in use and taken again when ProgDir or
// SORVANEK_DATA_READONLY changes.
class DataFolder
{
public:
    DataFolder() = delete;

    // Decides where the data lives and makes or refreshes the per-user copy. Returns an
    // empty text, or the message why the program cannot work on this DB/ (missing, or it
    // can neither be written nor copied); the data then stays where it was shipped.
    static QString prepare();

    // The folder that holds DB/ and logo.jpg, ending with '/'.
    static QString root();
    // The DB folder in use, ending with '/'.
    static QString dbDir();
    // The path of a plain file name of the DB folder (any letter case, as shipped); empty
    // for a name that is not one (a separator, "..", nothing), so no name leads outside.
    static QString dbPath(const QString &fileName);
    static QString logoPath();
    // True while the program works on the per-user copy.
    static bool isPerUser();

    // The program folder is treated as read-only, even where it could be written, when
    // this environment variable is 1 (tests, an administrator's choice) or when the folder
    // holds the file ReadOnlyMark: the installed folder does, since it belongs to the
    // package manager, whose next upgrade would replace what the program wrote there.
    static constexpr const char *ReadOnlyVariable = "SORVANEK_DATA_READONLY";
    static constexpr const char *ReadOnlyMark = "read-only";
};
