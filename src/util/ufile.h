#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The program folder and the per-user list of the project files opened last.
class ufile
{
public:
    ufile() = delete;

    // The program folder, ending with '/': the one every shipped file (DB/, help/,
    // logo.jpg) is found under. It is the executable's own folder when DB/ is beside it
    // (the build's program folder, a portable copy), else the installed share folder
    // (../share/sorvanek from bin/).
    static QString ProgDir();
    // The folder of the shipped databases (DB/ under the program folder), ending with
    // '/'. Every price-list file must lie inside it.
    static QString DbDir();
    // Points ProgDir elsewhere (a copied program folder); an empty text restores it.
    static void setProgDir(const QString &dir);
    // Names the folder ProgDir stands for when not pointed elsewhere, instead of the one
    // found from the executable: for programs that live apart from the program folder (the
    // test and benchmark programs), once at start.
    static void setDefaultProgDir(const QString &dir);
    // The program folder of an executable in executableDir, by the rule of ProgDir.
    static QString locateProgramFolder(const QString &executableDir);

    // The path of a file under the program folder, given with either separator; each
    // folder and file name is matched without regard to letter case, so "db\tadil.mdb"
    // finds DB/tadil.mdb. A name that matches nothing is returned as written.
    // DB/ and logo.jpg are the files the program writes: they are found in DataFolder's
    // root, which is the program folder itself unless that cannot be written.
    static QString progPath(const QString &relative);
    // The same matching for any path: each component that does not exist as written
    // is looked up among its folder's entries without regard to case.
    static QString resolveCaseInsensitive(const QString &path);

    // Removes the journals (-wal, -shm, -journal) beside a database file that is being
    // replaced, so they can never be replayed into the new one.
    static void removeJournals(const QString &file);

    // The settings group of this copy of the program: "\Software\" + the executable's full
    // path. Everything the program remembers per user lives under it.
    static QString settingsGroup();

    // Records fn as the most recently opened file (entry 0), without duplicates.
    static void AppendFileOpenNameToReg(const QString &fn);
    // Appends to list the stored names, most recent first, skipping empty entries.
    static void GetFileOpenNameFromReg(QStringList &list);

    // Copies source over target through a temporary file beside target: the target is
    // replaced only by a complete copy, and stays as it was when source cannot be read
    // or the copy cannot be written. beforeReplace runs once the copy is complete, just
    // before it takes the target's place. error gets a Persian reason on failure.
    static bool copyReplacing(const QString &source, const QString &target,
                              const std::function<void()> &beforeReplace, QString *error);

    static constexpr int RecentFileCount = 5;
};
