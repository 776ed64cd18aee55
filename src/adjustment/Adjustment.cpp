/*
 * Carries out the adjustment steps against three connections. The project connection (TMDM's
 * ADOConnectionProject) is read for statements, parameters and chapter amounts. The adjustment
 * connection (TTDM's ADOConnectionTadilProj) receives the Surats, DoreHa, Reshte and Fasl rows.
 * Indices come from ADOConnectionTadilProg. choose fills CurntID1, PriorID and their statement
 * numbers, which transferCurrent, transferPrevious and compute read; those three refuse to run
 * through requireChosen until idsurat is set. Every writing step ends with refreshData, and the
 * later steps then narrow the views back to the chosen statement, because the refresh alone leaves
 * each filter to the dataset.
 */
#include "adjustment/Adjustment.h"

#include "adjustment/AdjustmentPeriods.h"
#include "adjustment/ChapterAmounts.h"
#include "adjustment/TTDM.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/TShamsi.h"
#include "util/TypedNumber.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <QHash>
#include <QSqlQuery>
#include <cmath>

namespace {

// Shown by requireChosen, so by steps D, E and F when no statement has been chosen yet.
const QString ChooseFirst = QStringLiteral("يک صورت وضعيت انتخاب کنيد");
// Shown when the statements view is inactive or empty, and by addDiscipline when no statement row
// is current.
const QString NoStatementRow = QStringLiteral("لطفاً يک رديف در صورت وضعيت اضاف کنيد");
// transferCurrent skips any chapter number outside 1 to LastChapter, so such a chapter never gets
// a Fasl row.
constexpr int LastChapter = 100;

// Every ID, date and amount bound in this file goes through here, so each is bound as qlonglong.
QVariant id(qint64 v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The whole number a parameter text holds; false when it holds anything else.
bool wholeNumber(const QString &text, qint64 &value)
{
    const std::optional<double> v = TypedNumber::read(text, {.whole = true});
    if (v)
        value = qint64(*v);
    return v.has_value();
}

// found is false both when no row matched and when the value is NULL; the returned number is then
// 0, since an invalid or null QVariant converts to 0.
qint64 scalarInt(DbConnection &c, const QString &sql, const QVariantList &binds, bool *found = nullptr)
{
    const QVariant v = c.scalar(sql, binds);
    if (found)
        *found = v.isValid() && !v.isNull();
    return v.toLongLong();
}

} // namespace

// projectClosed may be empty; takeStatements and transferCurrent then skip that check and go on.
Adjustment::Adjustment(TMDM &mdm, TTDM &tdm, std::function<bool()> projectClosed)
    : m_mdm(mdm), m_tdm(tdm), m_projectClosed(std::move(projectClosed))
{
}

// Worked example: index 130, base 100, difference 1,000,000 rials, 45 of 90 days gives 0.3 ×
// 1,000,000 × 0.5 = 150,000. rozKol must be above 0 and base non-zero; compute checks both before
// calling.
qint64 Adjustment::periodAdjustment(double index, double base, qint64 difference, int rozDore, int rozKol)
{
    // Both ratios are formed in long double so the product is rounded only once, at the end.
    const long double ratio = static_cast<long double>(index) / static_cast<long double>(base) - 1.0L;
    const long double share = static_cast<long double>(rozDore) / static_cast<long double>(rozKol);
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<qint64>(std::nearbyintl(ratio * static_cast<long double>(difference) * share));
}

// --- A ------------------------------------------------------------------------------------

void Adjustment::takeStatements()
{
    // Checked first, because every statement below is read from the project connection.
    if (m_projectClosed && m_projectClosed())
        return;
    DbConnection &tadil = *m_tdm.ADOConnectionTadilProj;
    DbConnection &project = *m_mdm.ADOConnectionProject;
    // Running A again appends a second copy of each statement; any answer other than 1 leaves the
    // file as it is.
    if (scalarInt(tadil, QStringLiteral("SELECT COUNT(*) FROM Surats"), {}) > 0) {
        const int answer = Prompter::instance().showDlg(
            QStringLiteral("صورت وضعيت هاي پروژه بار ديگر به فهرست افزوده مي شوند و صورت وضعيت هاي موجود"
                           " مي مانند. ادامه مي دهيد؟"),
            QStringLiteral("انصراف"), QStringLiteral("ادامه"), QString(), QStringLiteral("تعديل"), QString());
        if (answer != 1)
            return;
    }
    // The base index shown with each statement: the project's last parameter. A value that
    // is not a whole number (the shipped template leaves it empty) shows 0.
    qint64 shown = 0;
    // An empty Params table gives an invalid QVariant whose text is empty, which also leaves shown
    // at 0.
    wholeNumber(project.scalar(QStringLiteral("SELECT Value FROM Params ORDER BY ID DESC LIMIT 1")).toString(), shown);

    struct Row
    {
        QVariant id, type;
        qint64 start, end;
    };
    QList<Row> rows;
    // The project stores six-digit dates; they are widened with ShamsiInt6ToInt8 because
    // AdjustmentPeriods::form in step C reads eight-digit yyyymmdd dates.
    QSqlQuery q = project.select(QStringLiteral("SELECT ID, type, StartDate, EndDate FROM Soratvaziyat ORDER BY ID"));
    while (q.next())
        rows << Row{q.value(0), q.value(1), TShamsi::ShamsiInt6ToInt8(q.value(2).toLongLong()),
                    TShamsi::ShamsiInt6ToInt8(q.value(3).toLongLong())};
    // The rows are collected and the project query finished before any insert, so the writes run
    // after the read has ended.
    q.finish();

    // SoratvaziyatID keeps the project's statement ID; choose reads it back as CurSuratNo1, and
    // transferCurrent uses it to read that statement's chapter amounts.
    tadil.bulk([&] {
        for (const Row &r : rows)
            tadil.exec(QStringLiteral("INSERT INTO Surats (Name, StartDate, EndDate, ShakhesMabna, SoratvaziyatID)"
                                      " VALUES (?, ?, ?, ?, ?)"),
                       {r.type, id(r.start), id(r.end), id(shown), r.id});
    });
    refreshData();
}

// --- B ------------------------------------------------------------------------------------

bool Adjustment::chooseStatement()
{
    showAllStatements();
    qint64 number = 0;
    // Any result other than 1 counts as a cancel and leaves the earlier choice in place.
    if (Prompter::instance().getInt64(QStringLiteral("شماره را وارد نماييد"), number, QStringLiteral("تعديل")) != 1)
        return false;
    choose(number);
    return true;
}

// Example: rows with IDs 4, 7 and 9 and number 7 give at = 1, PriorID = 4 and the filter on IDs 7
// and 4. Number 4 gives at = 0, so the statement is its own predecessor and only ID 4 is shown.
void Adjustment::choose(qint64 number)
{
    Dataset &surats = *m_tdm.ATSurats;
    // The filter from an earlier choice is dropped first so that locate searches every statement.
    showAllStatements();
    if (!surats.isActive() || surats.isEmpty()) {
        Prompter::instance().message(NoStatementRow);
        return;
    }
    // idsurat is set before the row is looked up, so any number typed marks the object as chosen;
    // if locate leaves no current row, the first row's values are taken.
    idsurat = QString::number(number);
    surats.locate(QStringLiteral("ID"), id(number));
    if (surats.currentIndex() < 0)
        surats.first();
    const int at = surats.currentIndex();
    CurntID1 = surats.asInt(QStringLiteral("ID"));
    CurSuratNo1 = surats.asInt(QStringLiteral("SoratvaziyatID"));
    // The predecessor is the previous row in the dataset's order, not the previous ID; the first
    // row is its own predecessor, which transferPrevious turns into zero previous amounts.
    const int prior = at > 0 ? at - 1 : at;
    PriorID = Dataset::toInt(surats.valueAt(prior, QStringLiteral("ID")));
    PrioSuratNo = Dataset::toInt(surats.valueAt(prior, QStringLiteral("SoratvaziyatID")));
    if (CurntID1 == PriorID)
        surats.applyFilter(QStringLiteral("( ID= %1 )").arg(CurntID1));
    else
        surats.applyFilter(QStringLiteral("( ID= %1 ) OR ( ID = %2 ) ").arg(CurntID1).arg(PriorID));
    // Applying the filter may move the cursor, so the chosen row is located again.
    surats.locate(QStringLiteral("ID"), id(CurntID1));
}

// --- C ------------------------------------------------------------------------------------

void Adjustment::formPeriods()
{
    Dataset &surats = *m_tdm.ATSurats;
    if (!surats.isActive() || surats.isEmpty()) {
        Prompter::instance().message(NoStatementRow);
        return;
    }
    // A pending edit is posted first so that its dates are the ones read; a failed post stops the
    // whole step before anything is written.
    if (surats.isEditing() && surats.post() != Dataset::PostResult::Posted)
        return;
    DbConnection &tadil = *m_tdm.ADOConnectionTadilProj;
    QStringList unformed;
    tadil.bulk([&] {
        for (int row = 0; row < surats.recordCount(); ++row) {
            const qint64 statement = Dataset::toInt(surats.valueAt(row, QStringLiteral("ID")));
            const QList<AdjustmentPeriods::Period> periods =
                AdjustmentPeriods::form(Dataset::toInt(surats.valueAt(row, QStringLiteral("StartDate"))),
                                        Dataset::toInt(surats.valueAt(row, QStringLiteral("EndDate"))));
            // A statement with unreadable or reversed dates keeps its old DoreHa rows, because the
            // delete below runs only when new periods exist.
            if (periods.isEmpty()) {
                unformed << QString::number(statement);
                continue;
            }
            // The old periods are deleted before the insert, so running C again replaces them
            // instead of adding copies.
            tadil.exec(QStringLiteral("DELETE FROM DoreHa WHERE SuratsId = ?"), {id(statement)});
            for (const AdjustmentPeriods::Period &p : periods)
                tadil.exec(QStringLiteral("INSERT INTO DoreHa (SuratsId, Sal, Dore, RozDore, RozKol) VALUES (?, ?, ?, ?, ?)"),
                           {id(statement), p.sal, p.dore, p.rozDore, p.rozKol});
        }
    });
    refreshData();
    // The report comes after the refresh, so the views already show the periods that were formed.
    if (!unformed.isEmpty())
        Prompter::instance().message(
            QStringLiteral("دوره هاي صورت وضعيت با کد %1 تشکيل نشد: تاريخ پايان پيش از تاريخ شروع است يا تاريخ ها"
                           " درست وارد نشده اند.")
                .arg(unformed.join(QStringLiteral("، "))));
}

// --- D ------------------------------------------------------------------------------------

void Adjustment::transferCurrent()
{
    if (!requireChosen() || (m_projectClosed && m_projectClosed()))
        return;
    DbConnection &tadil = *m_tdm.ADOConnectionTadilProj;
    DbConnection &project = *m_mdm.ADOConnectionProject;
    const QString basis = m_tdm.basis();
    const QString year = m_mdm.queryYear();

    // The disciplines of the year's price list, in its table order.
    QList<qint64> codes;
    {
        // The query text goes through pointToYear with queryYear's year before it runs; codes then
        // fixes the order in which disciplines are written.
        QSqlQuery q = project.select(
            DbConnection::pointToYear(QStringLiteral("SELECT Code FROM [DB\\87.mdb].Fahares ORDER BY ID"), year));
        while (q.next())
            codes << q.value(0).toLongLong();
    }

    struct Statement
    {
        qint64 id, number;
    };
    // The prior statement comes first and the chosen one second; when the chosen statement is the
    // first, the list has a single entry.
    QList<Statement> statements{{PriorID, PrioSuratNo}};
    if (CurntID1 != PriorID)
        statements << Statement{CurntID1, CurSuratNo1};

    for (const Statement &s : statements) {
        CurntID = s.id;
        CurSuratNo = s.number;
        QHash<qint64, QList<ChapterAmounts::Amount>> byDiscipline;
        // Amounts are grouped by discipline code, so each code's Reshte row is looked up or
        // created only once per statement.
        for (const ChapterAmounts::Amount &a : ChapterAmounts::read(project, year, s.number, basis))
            byDiscipline[a.disciplineCode] << a;
        tadil.bulk([&] {
            for (const qint64 code : std::as_const(codes)) {
                const auto found = byDiscipline.constFind(code);
                // A discipline that the statement has but the year's list lacks is never
                // transferred.
                if (found == byDiscipline.constEnd())
                    continue;
                // Reshte and Fasl rows are found or else created, so a repeated transfer updates
                // them in place; when several match, the lowest ID is used.
                bool exists = false;
                qint64 reshte = scalarInt(tadil, QStringLiteral("SELECT ID FROM Reshte WHERE No = ? AND SuratDetId = ? ORDER BY ID LIMIT 1"),
                                          {id(code), id(s.id)}, &exists);
                if (!exists) {
                    tadil.exec(QStringLiteral("INSERT INTO Reshte (No, SuratDetId) VALUES (?, ?)"), {id(code), id(s.id)});
                    reshte = tadil.lastInsertId();
                }
                for (const ChapterAmounts::Amount &a : *found) {
                    if (a.chapterNo < 1 || a.chapterNo > LastChapter)
                        continue;
                    qint64 fasl = scalarInt(tadil, QStringLiteral("SELECT ID FROM Fasl WHERE No = ? AND ReshteId = ? ORDER BY ID LIMIT 1"),
                                            {a.chapterNo, id(reshte)}, &exists);
                    if (!exists) {
                        tadil.exec(QStringLiteral("INSERT INTO Fasl (No, ReshteNo, ReshteId, SuratDetId) VALUES (?, ?, ?, ?)"),
                                   {a.chapterNo, id(code), id(reshte), id(s.id)});
                        fasl = tadil.lastInsertId();
                    }
                    // Only MablaghFeli is overwritten. MablaghGhabli and ShakheseMabna of an
                    // existing chapter stay as they are, and a chapter that no longer has an
                    // amount keeps its old MablaghFeli.
                    tadil.exec(QStringLiteral("UPDATE Fasl SET MablaghFeli = ? WHERE ID = ?"), {id(a.sum), id(fasl)});
                }
            }
        });
    }
    refreshData();
    // The refresh does not narrow the views by itself, so they are narrowed back to the chosen
    // statement here.
    narrowToChosen();
}

// --- E ------------------------------------------------------------------------------------

void Adjustment::transferPrevious()
{
    if (!requireChosen())
        return;
    DbConnection &tadil = *m_tdm.ADOConnectionTadilProj;
    // The first statement has nothing before it; a chapter the statement before lacks had
    // no amount there.
    tadil.bulk([&] {
        // ?1 is CurntID1 and ?2 is PriorID; when both are equal, every chapter's MablaghGhabli
        // becomes 0. Otherwise each chapter is matched by discipline code (ReshteNo) and chapter
        // number to the prior statement's Fasl, which exists only if D ran for that statement.
        tadil.exec(QStringLiteral(
                       "UPDATE Fasl SET MablaghGhabli = CASE WHEN ?1 = ?2 THEN 0 ELSE coalesce(("
                       " SELECT p.MablaghFeli FROM Fasl AS p WHERE p.ReshteNo = Fasl.ReshteNo AND p.No = Fasl.No"
                       " AND p.SuratDetId = ?2 ORDER BY p.ID LIMIT 1), 0) END"
                       " WHERE SuratDetId = ?1"),
                   {id(CurntID1), id(PriorID)});
    });
    // Set as transferCurrent leaves it, so CurntID names the chosen statement after either step.
    CurntID = CurntID1;
    refreshData();
    narrowToChosen();
}

// --- F ------------------------------------------------------------------------------------

void Adjustment::compute()
{
    if (!requireChosen())
        return;
    qint64 baseYear = 0, baseQuarter = 0;
    // If either parameter cannot be read as a whole number, the step ends before anything is
    // written.
    if (!m_tdm.GetTadilProjParamInt(QStringLiteral("SalMabna"), baseYear)
        || !m_tdm.GetTadilProjParamInt(QStringLiteral("DoreyeMabna"), baseQuarter))
        return;
    // Two-digit years are read as 13xx: 98 becomes 1398, matching the four-digit years that DoreHa
    // stores and that the index table is queried with.
    if (baseYear < 100)
        baseYear += 1300;

    DbConnection &tadil = *m_tdm.ADOConnectionTadilProj;
    DbConnection &index = *m_tdm.ADOConnectionTadilProg;
    // Only the chosen statement is computed; the prior one enters only through MablaghGhabli.
    const qint64 statement = CurntID1;

    struct Period
    {
        int sal, dore, rozDore, rozKol;
    };
    QList<Period> periods;
    {
        QSqlQuery q = tadil.select(QStringLiteral("SELECT Sal, Dore, RozDore, RozKol FROM DoreHa WHERE SuratsId = ? ORDER BY ID"),
                                   {id(statement)});
        while (q.next())
            periods << Period{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
    }
    struct Chapter
    {
        qint64 id, reshte, discipline;
        int no;
        qint64 difference;
    };
    QList<Chapter> chapters;
    {
        // The difference is the current minus the previous amount, with NULLs as 0: MablaghFeli
        // 5,000,000 and MablaghGhabli 3,000,000 leave 2,000,000 to adjust.
        QSqlQuery q = tadil.select(QStringLiteral(
                                       "SELECT Fasl.ID, Reshte.ID, Reshte.No, Fasl.No,"
                                       " coalesce(Fasl.MablaghFeli, 0) - coalesce(Fasl.MablaghGhabli, 0)"
                                       " FROM Reshte INNER JOIN Fasl ON Fasl.ReshteId = Reshte.ID"
                                       " WHERE Reshte.SuratDetId = ? ORDER BY Reshte.ID, Fasl.No, Fasl.ID"),
                                   {id(statement)});
        while (q.next())
            chapters << Chapter{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                                q.value(3).toInt(), q.value(4).toLongLong()};
    }
    // Disciplines are read on their own so that one with no chapters is still written below, with
    // 0.
    QList<qint64> disciplines;
    {
        QSqlQuery q = tadil.select(QStringLiteral("SELECT ID FROM Reshte WHERE SuratDetId = ? ORDER BY ID"), {id(statement)});
        while (q.next())
            disciplines << q.value(0).toLongLong();
    }

    const QString indexOf = QStringLiteral(
        "SELECT Value FROM SectionIndex WHERE FaharesId = ? AND Year = ? AND Semester = ? AND SectionCode = ?"
        " ORDER BY ID LIMIT 1");
    // A missing row, a NULL, a closed index connection and a zero value all count as absent; zero
    // is refused because the base divides in periodAdjustment.
    const auto lookup = [&](qint64 discipline, int year, int quarter, int chapter, double &value) {
        const QVariant v = index.isOpen() ? index.scalar(indexOf, {id(discipline), year, quarter, chapter}) : QVariant();
        value = v.toDouble();
        return v.isValid() && !v.isNull() && value != 0.0;
    };
    const auto missing = [](qint64 discipline, int chapter, int year, int quarter) {
        return QStringLiteral("رشته %1 فصل %2 سال %3 سه ماهه %4").arg(discipline).arg(chapter).arg(year).arg(quarter);
    };

    QHash<qint64, qint64> byDiscipline;
    QStringList lacking;
    tadil.bulk([&] {
        for (const Chapter &c : std::as_const(chapters)) {
            double base = 0;
            const bool hasBase = lookup(c.discipline, int(baseYear), int(baseQuarter), c.no, base);
            // The base is written even when it is absent (as NULL), so a base from an earlier run
            // does not stay behind.
            tadil.exec(QStringLiteral("UPDATE Fasl SET ShakheseMabna = ? WHERE ID = ?"),
                       {hasBase ? QVariant(base) : QVariant(), id(c.id)});
            if (!hasBase) {
                lacking << missing(c.discipline, c.no, int(baseYear), int(baseQuarter));
                continue;
            }
            // Example: base 100, difference 900,000, periods of 30/90 at index 120 and 60/90 at
            // index 150 give 60,000 + 300,000 = 360,000.
            qint64 sum = 0;
            bool complete = true;
            for (const Period &p : std::as_const(periods)) {
                double value = 0;
                if (!lookup(c.discipline, p.sal, p.dore, c.no, value)) {
                    lacking << missing(c.discipline, c.no, p.sal, p.dore);
                    complete = false;
                    continue;
                }
                // A period with rozKol 0 adds nothing rather than dividing by zero.
                if (p.rozKol > 0)
                    sum += periodAdjustment(value, base, c.difference, p.rozDore, p.rozKol);
            }
            // Half a chapter's adjustment would be a wrong amount that looks right.
            if (complete)
                byDiscipline[c.reshte] += sum;
        }
        // The totals are rebuilt on every run: a discipline with no complete chapter gets 0, and
        // the statement's MablaghTadil is the sum of its disciplines'.
        qint64 total = 0;
        for (const qint64 reshte : std::as_const(disciplines)) {
            const qint64 a = byDiscipline.value(reshte);
            tadil.exec(QStringLiteral("UPDATE Reshte SET MablaghTadil = ? WHERE ID = ?"), {id(a), id(reshte)});
            total += a;
        }
        tadil.exec(QStringLiteral("UPDATE Surats SET MablaghTadil = ? WHERE ID = ?"), {id(total), id(statement)});
    });
    refreshData();
    narrowToChosen();
    if (!lacking.isEmpty())
        Prompter::instance().message(
            QStringLiteral("شاخص اين فصل ها در بانک شاخص ها يافت نشد و تعديل آنها محاسبه نشد:\n") + lacking.join(QLatin1Char('\n')));
}

// --- the disciplines page ----------------------------------------------------------------

qint64 Adjustment::currentStatementId() const
{
    const Dataset &surats = *m_tdm.ATSurats;
    // 0 when no row is current; addDiscipline stops on it, while removeDiscipline and
    // clearDisciplines query with 0 and so touch only rows whose statement ID is 0.
    return surats.isActive() && surats.currentIndex() >= 0 ? surats.asInt(QStringLiteral("ID")) : 0;
}

// Works on the statements view's current row, which need not be the chosen statement.
void Adjustment::addDiscipline(qint64 code)
{
    const qint64 statement = currentStatementId();
    if (!statement) {
        Prompter::instance().message(NoStatementRow);
        return;
    }
    DbConnection &tadil = *m_tdm.ADOConnectionTadilProj;
    bool exists = false;
    scalarInt(tadil, QStringLiteral("SELECT ID FROM Reshte WHERE No = ? AND SuratDetId = ? LIMIT 1"), {id(code), id(statement)},
              &exists);
    // A code the statement already has is ignored, so no duplicate discipline is added.
    if (!exists)
        tadil.exec(QStringLiteral("INSERT INTO Reshte (No, SuratDetId) VALUES (?, ?)"), {id(code), id(statement)});
    refreshData();
}

void Adjustment::removeDiscipline(qint64 code)
{
    const qint64 statement = currentStatementId();
    DbConnection &tadil = *m_tdm.ADOConnectionTadilProj;
    bool exists = false;
    const qint64 reshte = scalarInt(tadil, QStringLiteral("SELECT ID FROM Reshte WHERE No = ? AND SuratDetId = ? ORDER BY ID LIMIT 1"),
                                    {id(code), id(statement)}, &exists);
    if (!exists)
        return;
    // The chapters go first, in the same transaction, so no Fasl row is left pointing at a deleted
    // Reshte.
    tadil.bulk([&] {
        tadil.exec(QStringLiteral("DELETE FROM Fasl WHERE ReshteId = ?"), {id(reshte)});
        tadil.exec(QStringLiteral("DELETE FROM Reshte WHERE ID = ?"), {id(reshte)});
    });
    refreshData();
}

void Adjustment::clearDisciplines()
{
    const qint64 statement = currentStatementId();
    DbConnection &tadil = *m_tdm.ADOConnectionTadilProj;
    tadil.bulk([&] {
        // Chapters are matched both by their own SuratDetId and through their discipline, so those
        // whose two IDs disagree are caught as well.
        tadil.exec(QStringLiteral("DELETE FROM Fasl WHERE SuratDetId = ?1"
                                  " OR ReshteId IN (SELECT ID FROM Reshte WHERE SuratDetId = ?1)"),
                   {id(statement)});
        tadil.exec(QStringLiteral("DELETE FROM Reshte WHERE SuratDetId = ?"), {id(statement)});
    });
    refreshData();
}

void Adjustment::showAllStatements()
{
    m_tdm.ATSurats->setFiltered(false);
}

void Adjustment::showChosenDisciplines()
{
    if (!isChosen())
        return;
    // Both filters use CurntID1, not the current row, so they follow the choice made in B.
    m_tdm.AQReshte->applyFilter(QStringLiteral("suratdetid = %1").arg(CurntID1));
    m_tdm.AQTadil->applyFilter(QStringLiteral("Id = %1").arg(CurntID1));
}

void Adjustment::narrowToChosen()
{
    if (!isChosen())
        return;
    m_tdm.ATSurats->applyFilter(QStringLiteral("( ID= %1 )").arg(CurntID1));
    showChosenDisciplines();
}

bool Adjustment::requireChosen() const
{
    if (isChosen())
        return true;
    Prompter::instance().message(ChooseFirst);
    return false;
}

void Adjustment::refreshData()
{
    // The cast gives the braced list a single element type. Only active datasets are refreshed;
    // closed ones stay closed.
    for (Dataset *ds : {static_cast<Dataset *>(m_tdm.ATSurats), static_cast<Dataset *>(m_tdm.ATReshte),
                        static_cast<Dataset *>(m_tdm.ATFasl), static_cast<Dataset *>(m_tdm.ATProjDore),
                        static_cast<Dataset *>(m_tdm.ATQTadilProj), static_cast<Dataset *>(m_tdm.AQReshte),
                        static_cast<Dataset *>(m_tdm.AQTadil)})
        if (ds->isActive())
            ds->refresh();
}
