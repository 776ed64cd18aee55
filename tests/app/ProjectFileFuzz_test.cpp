// Damaged and crafted project files opened through the core, as a user would open a file
// received from somebody else. A small deterministic corpus runs with the suite; the same
// generator runs over thousands of files from scripts/fuzz-projects.sh, which sets
// SORVANEK_FUZZ_FILES (and optionally SORVANEK_FUZZ_SEED) and reads the table printed here.
//
// For every file: no crash, no hang (each open under a fixed bound), a Persian message when
// it is refused, nothing outside the test folder changed, and no damaged file opened as if
// it were sound.

#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/EngineErrorText.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <sqlite3.h>

namespace {

// Handed to the session in SetUp. A case counts as a hang only past OpenBound, four times this,
// which leaves room for the prompts within one open.
constexpr qint64 OpenTimeLimit = 2000; // the session's bound on the reads of one open
constexpr qint64 OpenBound = 8000;     // what the test allows one open, prompts included

// The SHA-256 of the whole file. A missing or unreadable file gives an empty array, so a file that
// disappears or appears also changes the map in untouchable().
QByteArray digest(const QString &fn)
{
    QFile f(fn);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// What the engine itself says of the file, on a copy, so the check changes nothing.
bool soundByIntegrityCheck(const QString &fn, const QString &scratch)
{
    // QFile::copy does not overwrite an existing target, so the old scratch file is removed first.
    // The check then reads only the copy.
    QFile::remove(scratch);
    QFile::copy(fn, scratch);
    sqlite3 *db = nullptr;
    bool sound = false;
    // Without a create flag, a failed copy makes the open fail, and sound stays false.
    if (sqlite3_open_v2(scratch.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        // integrity_check(1) stops at the first problem and returns one row, "ok" only for a sound
        // file. A prepare error, such as a header that is not a database, also leaves sound false.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            sound = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
    }
    // Runs even when the open failed, because sqlite3_open_v2 may still return a handle that must
    // be closed. Closing a null handle does nothing.
    sqlite3_close(db);
    QFile::remove(scratch);
    return sound;
}

// Accepts a text whose first non-space character is in the Unicode Arabic block U+0600–U+06FF,
// which holds the Persian letters. An empty or all-space text is refused.
bool startsInPersian(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF;
    }
    return false;
}

// The crafted changes: each is a few statements run on a sound project.
struct Craft
{
    const char *name;
    QStringList sql;
};

// Built on each call because the two year-path crafts embed victimFromDb. The value
// '95/../<rel>/victim' walks out of the DB folder to the victim file in the outside folder.
QList<Craft> crafts(const QString &victimFromDb)
{
    // The recursion has no stop condition, so reading from this view never ends unless the
    // session's time limit cuts it short.
    const QString recursive = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i AS ID, 'x' AS PlaceName,"
                              " 0 AS Parent, 0 AS done, 0 AS IdSuratha, 0 AS SoratvaziyatID FROM n";
    // make() picks a craft by its index with rng.bounded(size). Adding or reordering entries
    // therefore changes which craft a given seed and case get.
    return {
        {"recursive view for Places", {"DROP TABLE Places", "CREATE VIEW Places AS " + recursive}},
        {"view for RizMetre", {"ALTER TABLE RizMetre RENAME TO R2", "CREATE VIEW RizMetre AS SELECT * FROM R2"}},
        {"view for Params", {"ALTER TABLE Params RENAME TO P2", "CREATE VIEW Params AS SELECT * FROM P2"}},
        {"trigger that wipes", {"CREATE TRIGGER w AFTER UPDATE ON RizMetre BEGIN DELETE FROM RizMetre; DELETE FROM Soratvaziyat; END"}},
        {"trigger on insert", {"CREATE TRIGGER w BEFORE INSERT ON RizMetre BEGIN SELECT RAISE(ABORT, 'no'); END"}},
        {"place name of 2 MB", {"UPDATE Places SET PlaceName = printf('%.*c', 2000000, 'x')"}},
        {"place names of 50 KB", {"UPDATE Places SET PlaceName = printf('%.*c', 50000, 'x')"}},
        {"text in a number column", {"UPDATE RizMetre SET noP = printf('%.*c', 5000, '9')"}},
        {"row of 3 MB", {"UPDATE RizMetre SET Note = zeroblob(3000000) WHERE ID = 1"}},
        {"huge numbers", {"UPDATE RizMetre SET noP = 1e308, lengthP = -1e308, ZaribP = 9223372036854775807"}},
        {"year path", {QString("UPDATE Params SET Value = '95/../%1/victim' WHERE Name = 'SaleFehrestBaha'").arg(victimFromDb)}},
        {"year path 2", {QString("UPDATE Params SET Value = '../%1/victim' WHERE Name = 'SaleFehrestBaha'").arg(victimFromDb)}},
        {"year missing", {"UPDATE Params SET Value = '97' WHERE Name = 'SaleFehrestBaha'"}},
        {"year very long", {"UPDATE Params SET Value = printf('%.*c', 100000, '9') WHERE Name = 'SaleFehrestBaha'"}},
        {"no year", {"DELETE FROM Params WHERE Name = 'SaleFehrestBaha'"}},
        {"column missing", {"ALTER TABLE RizMetre DROP COLUMN Note"}},
        {"table missing", {"DROP TABLE Soratvaziyat"}},
        {"newer version", {"PRAGMA user_version = 999"}},
        {"many star items", {"INSERT INTO StarPriceList (MasterItem, phi, ChapterNo, FaharesId, IsStarNewItem, \"Desc\", UnitName)"
                             " WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 2000)"
                             " SELECT 10019000 + v, 1, 1, 10, 1, 'x', 'm' FROM n"}},
        {"star item of 1 MB text", {"UPDATE StarPriceList SET \"Desc\" = printf('%.*c', 900000, 'x')"}},
        {"foreign key mess", {"UPDATE RizMetre SET PlaceId = 99999, SoratvaziyatID = -1"}},
        {"index dropped", {"DROP INDEX RizMetre_Item"}},
    };
}

// make() chooses the damage as i % 6, so any six consecutive cases hold each kind once.
// DamageNames is indexed by int(damage) and must keep this order.
enum class Damage { Flips, Truncate, PageNoise, Header, Craft, CraftAndFlips };
const char *const DamageNames[] = {"byte flips", "truncation", "page noise", "header bytes", "crafted schema", "crafted + flips"};

struct Outcome
{
    QString name;
    int count = 0;
};

// Members are built in declaration order, so mdm exists before the session that is given it.
class ProjectFileFuzz : public ::testing::Test
{
protected:
    ProgramFolder program;
    // Lies apart from the program folder. The victim file is kept here so that any escape from the
    // DB folder shows in untouchable().
    QTemporaryDir outside;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    QString base;
    QString victim;
    QString victimFromDb;

    void SetUp() override
    {
        victim = outside.filePath("victim.mdb");
        ASSERT_TRUE(makeDatabase(victim, {"CREATE TABLE PriceList (ID INTEGER PRIMARY KEY, MasterItem INTEGER, phi INTEGER,"
                                          " IsStarNewItem INTEGER, IsStarPriceItem INTEGER)"}));
        // Relative to the DB folder, not absolute, so a crafted year value resolves from DB to the
        // outside folder. For example, DB at /p/DB and outside at /t/x give "../../t/x".
        victimFromDb = QDir(program.path("DB")).relativeFilePath(outside.path());
        base = program.copyOf("Proj.mdb", "base.mdb");
        // The smallest priced item of the 95 list. Every plain row refers to an item that exists
        // for the year set below.
        const QString item = queryFile(program.path("DB/95.mdb"), "SELECT min(MasterItem) FROM PriceList WHERE phi > 0").value(0);
        QStringList sql{"UPDATE Params SET Value = '95' WHERE Name = 'SaleFehrestBaha'",
                        "INSERT INTO Places (PlaceName) VALUES ('بلوک الف'), ('بلوک ب')",
                        "INSERT INTO Soratvaziyat (SoratvaziyatNo) VALUES (1), (2)",
                        "INSERT INTO StarPriceList (MasterItem, phi, ChapterNo, FaharesId, IsStarNewItem, \"Desc\", UnitName)"
                        " VALUES (10019901, 1000, 1, 10, 1, 'ستاره', 'm')"};
        // Gives 120 rows of mixed values. Every 7th row uses the star item, every 11th has Row 0,
        // and PlaceId alternates between 1 and 2. Every 3rd row goes to statement 2, and noP
        // cycles through -1 to 3. For example, i = 3 gives Row 4, PlaceId 2, statement 2 and noP
        // 2. The %2 also lands in Notify.
        for (int i = 0; i < 120; ++i)
            sql << QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP, lengthP, ZaribP, Notify)"
                           " VALUES (%1, %2, %3, %4, %5, 2.5, 1, 'شرح %2')")
                       .arg(i % 7 == 0 ? QStringLiteral("10019901") : item)
                       .arg(i % 11 == 0 ? 0 : i + 1)
                       .arg(i % 2 + 1)
                       .arg(i % 3 == 0 ? 2 : 1)
                       .arg(i % 5 - 1);
        // Rollback journal mode and VACUUM leave one compact file with no -wal beside it. The byte
        // damage in make() then reaches every page the session will read.
        sql << "PRAGMA journal_mode=DELETE" << "VACUUM";
        ASSERT_TRUE(makeDatabase(base, sql));
        session.setOpenTimeLimit(OpenTimeLimit);
    }

    // The file of case i: deterministic for a seed.
    QString make(int i, quint32 seed, Damage &damage, QString &craftName)
    {
        // Mixing the seed with a prime and the case index gives each (seed, case) pair its own
        // stream. A case can then be rebuilt alone through SORVANEK_FUZZ_FROM with the same seed.
        QRandomGenerator rng(seed * 7919u + quint32(i));
        damage = Damage(i % 6);
        const QString fn = program.path(QString("fuzz/case%1.mdb").arg(i));
        QDir().mkpath(program.path("fuzz"));
        QFile::remove(fn);
        QFile::copy(base, fn);
        // The copy may carry the source's permissions, so owner write is added before the file is
        // damaged.
        QFile(fn).setPermissions(QFile(fn).permissions() | QFileDevice::WriteOwner);
        if (damage == Damage::Craft || damage == Damage::CraftAndFlips) {
            const QList<Craft> all = crafts(victimFromDb);
            const Craft &c = all[int(rng.bounded(all.size()))];
            craftName = QString::fromLatin1(c.name);
            // The crafted statements run before any byte damage, so "crafted + flips" gets both.
            // The side files are then removed, leaving only the main file to be opened.
            makeDatabase(fn, c.sql);
            QFile::remove(fn + "-wal");
            QFile::remove(fn + "-shm");
        }
        QFile f(fn);
        // A file that cannot be opened for writing is returned undamaged, yet it is still reported
        // under the damage chosen above.
        if (!f.open(QIODevice::ReadWrite))
            return fn;
        QByteArray bytes = f.readAll();
        switch (damage) {
        case Damage::Flips:
        case Damage::CraftAndFlips:
            for (int k = 0, n = 1 + int(rng.bounded(8)); k < n; ++k) {
                // Flips keep out of the first 100 bytes, the SQLite header, which only the Header
                // case changes. Each flip toggles one bit, and two flips may hit the same byte.
                const int at = 100 + int(rng.bounded(bytes.size() - 100));
                bytes[at] = char(bytes[at] ^ char(1 << rng.bounded(8)));
            }
            break;
        case Damage::Truncate:
            // Cuts the file at a random length below its size, which may be zero bytes.
            bytes.truncate(int(rng.bounded(bytes.size())));
            break;
        case Damage::PageNoise: {
            const int page = 4096;
            // Treats the file as 4096-byte pages and starts on the boundary of a random whole
            // page. It overwrites 16 to 4095 bytes, stopping at the end of the file.
            const int at = page * int(rng.bounded(bytes.size() / page));
            const int length = 16 + int(rng.bounded(page - 16));
            for (int k = 0; k < length && at + k < bytes.size(); ++k)
                bytes[at + k] = char(rng.bounded(256));
            break;
        }
        case Damage::Header:
            // Writes one to three random bytes inside the 100-byte header. They may land on the
            // same byte.
            for (int k = 0, n = 1 + int(rng.bounded(3)); k < n; ++k)
                bytes[int(rng.bounded(100))] = char(rng.bounded(256));
            break;
        case Damage::Craft:
            break;
        }
        // Emptying the file and writing from offset 0 makes a truncated array shorten the file as
        // well.
        f.resize(0);
        f.seek(0);
        f.write(bytes);
        f.close();
        return fn;
    }

    // Files outside the folder of fuzz cases that no open may change.
    QMap<QString, QByteArray> untouchable()
    {
        QMap<QString, QByteArray> d;
        d.insert(victim, digest(victim));
        for (const char *name : {"Proj.mdb", "Demo.mdb", "tadil.mdb", "TadilProj.mdb", "Cal.mdb", "Manategh.mdb"})
            d.insert(program.path(QString("DB/") + name), digest(program.path(QString("DB/") + name)));
        d.insert(base, digest(base));
        return d;
    }

    // A file that broke a rule is kept for a look when SORVANEK_FUZZ_KEEP names a folder.
    void keep(const QString &fn)
    {
        // Nothing is kept when the variable is unset or empty. A copy already in the folder under
        // the same name is not replaced.
        const QString folder = qEnvironmentVariable("SORVANEK_FUZZ_KEEP");
        if (!folder.isEmpty())
            QFile::copy(fn, QDir(folder).filePath(QFileInfo(fn).fileName()));
    }

    // Names the row of the table. An opened file is named by whether the session shows it as
    // damaged. A refused file is named by its last message: the first engine kind whose
    // explanation it contains wins, then two texts of the session's own refusals are tried.
    QString outcomeOf(bool opened)
    {
        if (opened)
            return session.isDamagedView() ? "opened read-only, damaged" : "opened";
        if (prompter.messages.isEmpty())
            return "refused: damaged, not looked at";
        const QString m = prompter.messages.last();
        using K = EngineErrorText::Kind;
        const QList<QPair<K, const char *>> kinds{{K::Damaged, "damaged"},          {K::NotADatabase, "not a database"},
                                                  {K::NotAProject, "not a project's tables"}, {K::Locked, "locked"},
                                                  {K::ReadOnly, "read-only"},       {K::NewerVersion, "newer version"},
                                                  {K::TooLarge, "values too large"}, {K::TooSlow, "too slow"},
                                                  {K::Unsafe, "unsafe"},            {K::CannotOpen, "cannot open"}};
        for (const auto &[k, name] : kinds)
            if (m.contains(EngineErrorText::explanation(k)))
                return QString("refused: ") + name;
        if (m.contains("يک فايل پروژه نيست"))
            return "refused: not a project";
        if (m.contains("به جاي جدول"))
            return "refused: table replaced";
        return "refused: other";
    }
};

TEST_F(ProjectFileFuzz, DamagedAndCraftedFilesNeverHangCrashLeakOrPassAsSound)
{
    // 200 files unless the script sets SORVANEK_FUZZ_FILES. The presence of that variable also
    // turns on the printed table.
    const int files = qEnvironmentVariableIsSet("SORVANEK_FUZZ_FILES") ? qEnvironmentVariableIntValue("SORVANEK_FUZZ_FILES") : 200;
    const quint32 seed = qEnvironmentVariableIsSet("SORVANEK_FUZZ_SEED") ? quint32(qEnvironmentVariableIntValue("SORVANEK_FUZZ_SEED")) : 1u;
    // Unset or non-numeric gives 0. With the same seed, FROM=37 and FILES=1 rebuild case 37 alone.
    const int from = qEnvironmentVariableIntValue("SORVANEK_FUZZ_FROM"); // the first case, to look at one again
    const bool report = qEnvironmentVariableIsSet("SORVANEK_FUZZ_FILES");
    const QMap<QString, QByteArray> before = untouchable();

    QMap<QString, QMap<QString, int>> table; // damage -> outcome -> files
    int slow = 0, unexplained = 0, leaked = 0, passedDamaged = 0;
    qint64 longest = 0;
    for (int i = from; i < from + files; ++i) {
        Damage damage;
        QString craft;
        const QString fn = make(i, seed, damage, craft);
        // Judged before the open and on a copy, so the session's handling cannot change the
        // verdict.
        const bool sound = soundByIntegrityCheck(fn, program.path("fuzz/scratch.mdb"));
        // Cleared for each case, so the checks below see only the prompts of this open.
        prompter.messages.clear();
        prompter.questions.clear();
        prompter.dlgAnswers = {i % 2}; // every other damaged file is looked at read-only
        QElapsedTimer clock;
        clock.start();
        const bool opened = session.OpenFile(fn);
        const qint64 took = clock.elapsed();
        longest = qMax(longest, took);

        const QString what = QString("case %1 (%2%3, seed %4)").arg(i).arg(DamageNames[int(damage)], craft.isEmpty() ? "" : ": " + craft).arg(seed);
        if (took > OpenBound) {
            ++slow;
            keep(fn);
            ADD_FAILURE() << what.toStdString() << " took " << took << " ms";
        }
        // A refusal is explained when a question was asked or the last message starts in Persian.
        // A refusal with no prompt at all counts as unexplained.
        if (!opened && prompter.questions.isEmpty()
            && (prompter.messages.isEmpty() || !startsInPersian(prompter.messages.last()))) {
            ++unexplained;
            ADD_FAILURE() << what.toStdString() << " refused without a Persian message: "
                          << prompter.messages.value(prompter.messages.size() - 1).toStdString();
        }
        // Holds for every message, including those from opens that succeeded. One message can
        // count here and above.
        for (const QString &message : std::as_const(prompter.messages))
            if (!startsInPersian(message)) {
                ++unexplained;
                ADD_FAILURE() << what.toStdString() << " said: " << message.toStdString();
            }
        // A file the engine calls unsound may open only as a damaged view. A sound file may open
        // either way.
        if (opened && !sound && !session.isDamagedView()) {
            ++passedDamaged;
            keep(fn);
            ADD_FAILURE() << what.toStdString() << " fails the integrity check but opened as sound";
        }
        // Rehashed after each case, so a change is tied to the case that made it.
        if (untouchable() != before) {
            ++leaked;
            keep(fn);
            ADD_FAILURE() << what.toStdString() << " changed a file outside the case";
        }
        // The "(fails integrity_check)" row counts the unsound files of each damage next to their
        // outcomes.
        table[QString(DamageNames[int(damage)])][outcomeOf(opened)] += 1;
        if (!sound)
            table[QString(DamageNames[int(damage)])]["(fails integrity_check)"] += 1;
    }

    // QMap iterates its keys in sorted order, so rows print by damage name and then by outcome.
    if (report) {
        std::printf("\n%d files, seed %u; longest open %lld ms\n", files, seed, static_cast<long long>(longest));
        std::printf("hangs %d, refused without a Persian message %d, outside changed %d, damaged opened as sound %d\n\n",
                    slow, unexplained, leaked, passedDamaged);
        for (auto d = table.cbegin(); d != table.cend(); ++d)
            for (auto o = d.value().cbegin(); o != d.value().cend(); ++o)
                std::printf("%-16s | %-34s | %6d\n", qPrintable(d.key()), qPrintable(o.key()), o.value());
    }
}

} // namespace
