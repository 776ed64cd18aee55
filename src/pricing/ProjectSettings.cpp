/*
 * Backs the project settings window. It checks the price-list year parameter before it is saved
 * and adds a discipline with default chapter coefficients. It also copies a chapter coefficient
 * onto the measured items and clears the analysed items. windowShown records the year at entry in
 * the session; pageChanged and tryClose compare the current year with it and reopen the project
 * file when they differ. The constructor installs the save hook on the parameters and the
 * destructor removes it.
 */
#include "pricing/ProjectSettings.h"

#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/PriceListYear.h"
#include "util/db/TableDataset.h"

#include <QSqlQuery>

ProjectSettings::ProjectSettings(TMDM &mdm, ProjectSession &session) : m_mdm(mdm), m_session(session)
{
    m_mdm.ATProjParams->setBeforePost([this](Dataset &params) { return parameterMayBeSaved(params); });
}

ProjectSettings::~ProjectSettings()
{
    // Cleared so that later saves of the parameters no longer call into this object once it is
    // gone.
    m_mdm.ATProjParams->setBeforePost({});
}

bool ProjectSettings::parameterMayBeSaved(Dataset &params)
{
    // Every parameter but SaleFehrestBaha is saved without a check.
    if (params.asString(QStringLiteral("Name")).trimmed() != QLatin1String("SaleFehrestBaha"))
        return true;
    // The typed value is normalized before the check, while the message shows what was typed.
    const QString year = PriceListYear::normalized(params.asString(QStringLiteral("Value")));
    if (!PriceListYear::exists(year)) {
        Prompter::instance().message(
            QStringLiteral("سال فهرست بها «%1» در برنامه موجود نيست. سال را دو رقمي و يکي از سالهاي موجود وارد کنيد: %2")
                .arg(PriceListYear::shown(params.asString(QStringLiteral("Value")).trimmed()), PriceListYear::availableText()));
        return false;
    }
    // The normalized year replaces the typed value only when they differ, so the saved row holds
    // the form exists() accepted.
    if (year != params.asString(QStringLiteral("Value")))
        params.setValue(QStringLiteral("Value"), year);
    return true;
}

bool ProjectSettings::addDiscipline()
{
    Dataset *lists = m_mdm.ATFahares;
    Dataset *chosen = m_mdm.ATFaharesProj;
    // Nothing is added without a current list and an active view of the project's disciplines.
    if (!lists->isActive() || lists->currentIndex() < 0 || !chosen->isActive())
        return false;
    const qint64 code = lists->asInt(QStringLiteral("Code"));
    // A discipline already in the project is refused silently, so a second click adds nothing.
    if (chosen->find({QStringLiteral("Code")}, {code}) >= 0)
        return false;
    // A pending edit in the project's disciplines is saved first; if that fails nothing is added.
    if (chosen->isEditing() && chosen->post() != Dataset::PostResult::Posted)
        return false;

    chosen->append();
    chosen->setValue(QStringLiteral("Code"), code);
    chosen->setValue(QStringLiteral("Name"), lists->value(QStringLiteral("Name")));
    chosen->setValue(QStringLiteral("FaharesId"), lists->value(QStringLiteral("ID")));
    // All ten coefficients start at 1, so both factors are 1 and a new discipline's contract
    // amount equals base plus non-base until they change.
    for (const char *coef : {"ZaribPeyman", "ZaribBalaSari", "ZaribTajhizKargah", "ZaribSayer", "ZaribMantaghe",
                             "ZaribPeymanS", "ZaribBalaSariS", "ZaribTajhizKargahS", "ZaribSayerS", "ZaribMantagheS"})
        chosen->setValue(QString::fromLatin1(coef), 1);
    // If the new row is refused, no chapters are added.
    if (chosen->post() != Dataset::PostResult::Posted)
        return false;

    // The chapters are read straight from the year's database: the chapters view may be
    // narrowed by a window, and its order is the chapter number anyway.
    QSqlQuery chapters = m_mdm.ADOConnectionPriceList->select(
        QStringLiteral("SELECT ChapterNo, ChapterName FROM Chapters WHERE FaharesId = ? ORDER BY ChapterNo"), {code});
    QList<QPair<QVariant, QVariant>> rows;
    while (chapters.next())
        rows << qMakePair(chapters.value(0), chapters.value(1));
    // The query is finished before anything is written through the project connection.
    chapters.finish();
    // Every chapter of the discipline gets a default coefficient of 1, inserted in one bulk call.
    m_mdm.ADOConnectionProject->bulk([&] {
        for (const auto &[number, name] : rows)
            m_mdm.ADOConnectionProject->exec(
                QStringLiteral("INSERT INTO ProjChapterCoefDefault (ProjFaharesId, ChapterNo, ChapterName, Coef)"
                               " VALUES (?, ?, ?, 1)"),
                {code, number, name});
    });
    for (Dataset *view : {static_cast<Dataset *>(m_mdm.ATProjChapterCoefDefault),
                          static_cast<Dataset *>(m_mdm.ATProjChapterCoefDefault1)}) {
        // Both views of the default chapter coefficients are reopened so they show the new rows.
        view->close();
        view->tryOpen();
    }
    return true;
}

QString ProjectSettings::overwriteStatement(double coef, qint64 discipline, qint64 chapter)
{
    // Item codes are whole numbers, so the rows whose code/10000 rounds (halves to even)
    // to n are a closed range when n is even and an open one when n is odd.
    const qint64 n = discipline * 100 + chapter;
    // For discipline 5, chapter 3: n = 503, so the range runs from 5025000 to 5035000; 503 is odd,
    // so both ends are excluded, as 502.5 and 503.5 round to 502 and 504.
    const qint64 low = n * 10000 - 5000;
    const qint64 high = n * 10000 + 5000;
    const bool even = n % 2 == 0;
    // The coefficient goes in with three decimals, into all three coefficient columns.
    const QString c = QString::asprintf("%0.3f", coef);
    return QStringLiteral("update rizmetre set zaribp = %1,zaribN = %1,zaribk = %1 where item %2 %3 and item %4 %5")
        .arg(c, even ? QStringLiteral(">=") : QStringLiteral(">"))
        .arg(low)
        .arg(even ? QStringLiteral("<=") : QStringLiteral("<"))
        .arg(high);
}

void ProjectSettings::overwriteChapterCoef()
{
    Dataset *chapter = m_mdm.ATProjChapterCoefDefault;
    if (!chapter->isActive() || chapter->currentIndex() < 0)
        return;
    // A coefficient still being typed is saved first, so the statement uses the value shown.
    if (chapter->isEditing() && chapter->post() != Dataset::PostResult::Posted)
        return;
    m_mdm.ADOConnectionProject->exec(overwriteStatement(chapter->asDouble(QStringLiteral("Coef")),
                                                        chapter->asInt(QStringLiteral("ProjFaharesId")),
                                                        chapter->asInt(QStringLiteral("ChapterNo"))));
    // The update bypasses ATRizMetre, so it is refreshed to show the new coefficients.
    m_mdm.ATRizMetre->refresh();
}

void ProjectSettings::clearAnalysedItems()
{
    Dataset *items = m_mdm.ATProjAnayse;
    if (!items->isActive())
        return;
    // A pending edit is dropped before the rows go.
    items->cancel();
    // Held back, so the resource rows that follow the current item do not re-read at each step.
    items->disableControls();
    try {
        m_mdm.ADOConnectionProject->bulk([&] {
            // Removes the first row until none are left, all within one bulk call.
            while (!items->isEmpty()) {
                items->first();
                items->remove();
            }
        });
    } catch (...) {
        // On failure the controls are switched back on before the exception goes on, so the views
        // are not left held back.
        items->enableControls();
        throw;
    }
    items->enableControls();
}

QString ProjectSettings::currentYear()
{
    Dataset *params = m_mdm.ATProjParams;
    if (!params->isActive())
        return {};
    // The year is the Value of the parameter named SaleFehrestBaha; with no such row or no open
    // parameters it is empty.
    const int row = params->find({QStringLiteral("Name")}, {QStringLiteral("SaleFehrestBaha")});
    return row >= 0 ? params->valueAt(row, QStringLiteral("Value")).toString().trimmed() : QString();
}

void ProjectSettings::windowShown()
{
    m_session.Entering_SaleFehrest = currentYear();
}

void ProjectSettings::reopenIfYearChanged()
{
    const QString year = currentYear();
    // Nothing happens when the year is unchanged or no project is open.
    if (year == m_session.Entering_SaleFehrest || !m_session.IsProjOpen)
        return;
    // The project file is opened again, and the year is read afterwards so the next change is
    // measured from the reopened project.
    m_session.OpenFile(m_session.CurProjFileName);
    m_session.Entering_SaleFehrest = currentYear();
}

void ProjectSettings::pageChanged()
{
    reopenIfYearChanged();
}

bool ProjectSettings::tryClose()
{
    // An open project with no discipline keeps the window open; a closed discipline view does not
    // block.
    if (m_mdm.ATFaharesProj->isActive() && m_mdm.ATFaharesProj->isEmpty()) {
        Prompter::instance().message(QStringLiteral("براي هر  پروژه بايد حداقل يک فهرست بها انتخاب شود."));
        return false;
    }
    reopenIfYearChanged();
    return true;
}
