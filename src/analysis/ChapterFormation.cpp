/*
 * Connects the in-memory chapter analysis to the project file. readItems loads the analysed items
 * with their amounts, and read loads the stored disciplines and chapters. run gives a copy of that
 * state to one ChapterAnalysis operation and, unless the operation refuses, write stores the
 * result inside a savepoint. Each public command is a run with a different operation. form and
 * formAll also carry the project estimate from TMDM into the operation and copy it back only when
 * the operation went through. The untouched copy is kept beside the worked one so write can tell
 * which chapter rows to delete, insert or update.
 */
#include "analysis/ChapterFormation.h"

#include "analysis/AnalysisParameters.h"
#include "analysis/AnalysisPrice.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// The analysed items as the analysed items view joins them: items of disciplines the
// project has not chosen, or missing from the year's list, take no part.
const QString ItemsQuery = QStringLiteral(
    "SELECT QPL.Code, QPL.\"Chapters.ChapterNo\", QPL.ChapterName, ProjAnayse.IsStar, ProjAnayse.IsIn65,"
    " QPL.phi, ProjAnayse.phiP, ProjAnayse.Qty, ProjFahares.ZaribMantaghe, ProjFahares.ZaribSayer"
    " FROM ProjAnayse INNER JOIN [DB\\%1.mdb].QPL AS QPL ON ProjAnayse.MasterItem = QPL.MasterItem"
    " INNER JOIN ProjFahares ON ProjFahares.Code = QPL.Code"
    " ORDER BY QPL.\"Fahares.ID\", QPL.\"Chapters.ChapterNo\", ProjAnayse.MasterItem");

double number(const QVariant &v)
{
    return Dataset::toDouble(v);
}

QVariant money(Money m)
{
    return m.toVariant();
}

} // namespace

QList<AnalysedItemAmounts> ChapterFormation::readItems(TMDM &mdm)
{
    QList<AnalysedItemAmounts> items;
    // The query year fills the %1 in the FROM clause, which chooses the price-list database whose
    // QPL list is joined.
    QSqlQuery q = mdm.ADOConnectionProject->select(ItemsQuery.arg(mdm.queryYear()));
    while (q.next()) {
        // The factor is Qty × ZaribMantaghe × ZaribSayer, carried in long double up to the final
        // rounding. For example, Qty 2.5 with coefficients 1.0 and 1.0 gives a factor of 2.5.
        const long double factor = static_cast<long double>(number(q.value(7))) * number(q.value(8)) * number(q.value(9));
        AnalysedItemAmounts item;
        item.disciplineCode = Dataset::toInt(q.value(0));
        item.chapterNo = int(Dataset::toInt(q.value(1)));
        item.chapterName = q.value(2).toString();
        item.star = Dataset::toBool(q.value(3));
        item.in65 = Dataset::toBool(q.value(4));
        // Each unit price is first rounded to whole rials, then multiplied by the factor and
        // rounded half-even. With a phi of 1001 and a factor of 2.5 this gives 2502.5, which
        // rounds to 2502.
        item.estimate = AnalysisPrice::roundHalfEven(Money::fromVariant(q.value(5)).roundedRials() * factor);
        item.contractor = AnalysisPrice::roundHalfEven(Money::fromVariant(q.value(6)).roundedRials() * factor);
        items << item;
    }
    return items;
}

ChapterAnalysis ChapterFormation::read(TMDM &mdm)
{
    DbConnection &db = *mdm.ADOConnectionProject;
    ChapterAnalysis a;
    // Both queries are ordered by ID, so the lists keep the table order that ChapterAnalysis works
    // in.
    QSqlQuery d = db.select(QStringLiteral(
        "SELECT ID, Code, Name, ZaribPeyman, Percent, ZaribTadilAnalyse, MablaghBaravord, MablaghPK"
        " FROM ProjFahares ORDER BY ID"));
    while (d.next()) {
        AnalDiscipline x;
        x.id = Dataset::toInt(d.value(0));
        x.code = Dataset::toInt(d.value(1));
        x.name = d.value(2).toString();
        x.zaribPeyman = number(d.value(3));
        x.percent = number(d.value(4));
        x.zaribTadilAnalyse = number(d.value(5));
        x.mablaghBaravord = Money::fromVariant(d.value(6));
        x.mablaghPK = Money::fromVariant(d.value(7));
        a.disciplines << x;
    }
    QSqlQuery c = db.select(QStringLiteral(
        "SELECT ID, FaharesId, ChapterNo, ChapterName, \"Rows\", AnalRows, Percent, BaravordPercent, Paye, GPaye,"
        " Baravord65, Pishnahad65, MablaghPK FROM AnalChapters ORDER BY ID"));
    while (c.next()) {
        AnalChapter x;
        x.id = Dataset::toInt(c.value(0));
        x.faharesId = Dataset::toInt(c.value(1));
        x.chapterNo = int(Dataset::toInt(c.value(2)));
        x.chapterName = c.value(3).toString();
        x.rows = int(Dataset::toInt(c.value(4)));
        x.analRows = int(Dataset::toInt(c.value(5)));
        x.percent = number(c.value(6));
        x.baravordPercent = number(c.value(7));
        x.paye = Money::fromVariant(c.value(8));
        x.gPaye = Money::fromVariant(c.value(9));
        x.baravord65 = Money::fromVariant(c.value(10));
        x.pishnahad65 = Money::fromVariant(c.value(11));
        x.mablaghPK = Money::fromVariant(c.value(12));
        a.chapters << x;
    }
    return a;
}

void ChapterFormation::readSiteEquipment()
{
    // Only read so that a project lacking it is asked to fill it in; any value will do here.
    AnalysisParameters::touchSiteEquipment(m_mdm);
}

// Chapters that were read but are absent from after are deleted, chapters with id 0 are inserted,
// and the rest are updated. Every discipline in after is updated, whether or not it changed.
void ChapterFormation::write(const ChapterAnalysis &before, const ChapterAnalysis &after)
{
    DbConnection &db = *m_mdm.ADOConnectionProject;
    // Holds the IDs still present after the operation; a stored chapter whose ID is not here was
    // dropped by the operation.
    QSet<qint64> kept;
    for (const AnalChapter &c : after.chapters)
        kept.insert(c.id);
    db.bulk([&] {
        // All or nothing: the pass's transaction keeps what was done when it stops, which
        // would leave a half-formed analysis behind.
        db.exec(QStringLiteral("SAVEPOINT chapter_formation"));
        // On any error the work since the savepoint is undone and the savepoint released before
        // the error is rethrown, so the enclosing bulk call sees none of this pass.
        try {
            for (const AnalChapter &c : before.chapters)
                if (!kept.contains(c.id))
                    db.exec(QStringLiteral("DELETE FROM AnalChapters WHERE ID = ?"), {c.id});
            for (const AnalChapter &c : after.chapters) {
                const QVariantList values{c.faharesId, c.chapterNo, c.chapterName, c.rows, c.analRows, c.percent,
                                          c.baravordPercent, money(c.paye), money(c.gPaye), money(c.baravord65),
                                          money(c.pishnahad65), money(c.mablaghPK)};
                if (c.id == 0)
                    db.exec(QStringLiteral("INSERT INTO AnalChapters (FaharesId, ChapterNo, ChapterName, \"Rows\","
                                           " AnalRows, Percent, BaravordPercent, Paye, GPaye, Baravord65, Pishnahad65,"
                                           " MablaghPK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            values);
                else
                    db.exec(QStringLiteral("UPDATE AnalChapters SET FaharesId = ?, ChapterNo = ?, ChapterName = ?,"
                                           " \"Rows\" = ?, AnalRows = ?, Percent = ?, BaravordPercent = ?, Paye = ?,"
                                           " GPaye = ?, Baravord65 = ?, Pishnahad65 = ?, MablaghPK = ? WHERE ID = ?"),
                            values + QVariantList{c.id});
            }
            for (const AnalDiscipline &d : after.disciplines)
                db.exec(QStringLiteral("UPDATE ProjFahares SET ZaribPeyman = ?, Percent = ?, ZaribTadilAnalyse = ?,"
                                       " MablaghBaravord = ?, MablaghPK = ? WHERE ID = ?"),
                        {d.zaribPeyman, d.percent, d.zaribTadilAnalyse, money(d.mablaghBaravord), money(d.mablaghPK),
                         d.id});
        } catch (...) {
            db.exec(QStringLiteral("ROLLBACK TO chapter_formation"));
            db.exec(QStringLiteral("RELEASE chapter_formation"));
            throw;
        }
        // Releasing keeps the pass's changes as part of the enclosing transaction.
        db.exec(QStringLiteral("RELEASE chapter_formation"));
    });
}

bool ChapterFormation::run(const std::function<std::optional<QString>(ChapterAnalysis &)> &work)
{
    // A figure being typed in the chapters window is stored first, as moving on would.
    TableDataset &disciplines = *m_mdm.ATFaharesProj;
    // A pending edit that cannot be saved stops the command before anything is read, so the file
    // is left as it was.
    if (disciplines.isEditing() && disciplines.post() != Dataset::PostResult::Posted)
        return false;
    const ChapterAnalysis before = read(m_mdm);
    ChapterAnalysis after = before;
    // A refusal is shown to the user and nothing is written; the working copy is simply dropped.
    if (const std::optional<QString> refused = work(after)) {
        Prompter::instance().message(*refused);
        return false;
    }
    write(before, after);
    // Open datasets are re-read so the windows show the stored figures rather than their old
    // buffers.
    for (Dataset *ds : {static_cast<Dataset *>(m_mdm.ATFaharesProj), static_cast<Dataset *>(m_mdm.ATAnalChapters)})
        if (ds->isActive())
            ds->refresh();
    return true;
}

bool ChapterFormation::formAll()
{
    const QList<AnalysedItemAmounts> items = readItems(m_mdm);
    // The estimate is worked on a local copy and reaches TMDM only if run succeeds, so a refused
    // or failed pass leaves the stored total unchanged.
    qint64 total = m_mdm.JameMablaghBaravord;
    const bool done = run([&](ChapterAnalysis &a) { return a.formAll(items, [this] { readSiteEquipment(); }, total); });
    if (done)
        m_mdm.JameMablaghBaravord = total;
    return done;
}

bool ChapterFormation::clearChapters()
{
    // Clearing cannot refuse, so it always returns an empty optional and the write always follows.
    return run([](ChapterAnalysis &a) {
        a.clearChapters();
        return std::optional<QString>();
    });
}

bool ChapterFormation::form()
{
    const QList<AnalysedItemAmounts> items = readItems(m_mdm);
    qint64 total = m_mdm.JameMablaghBaravord;
    const bool done = run([&](ChapterAnalysis &a) { return a.form(items, [this] { readSiteEquipment(); }, total); });
    if (done)
        m_mdm.JameMablaghBaravord = total;
    return done;
}

bool ChapterFormation::spreadToChapters()
{
    return run([](ChapterAnalysis &a) {
        a.spreadToChapters();
        return std::optional<QString>();
    });
}

bool ChapterFormation::spreadToDisciplines()
{
    return run([](ChapterAnalysis &a) { return a.spreadToDisciplines(); });
}
