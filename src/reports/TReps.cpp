/*
 * Keeps the catalogue of every report entry and dispatches building by template name. The
 * catalogue is built once and lives for the whole run. Build looks an entry up, runs its builder
 * on the context, and appends the place name to the title when one is given. A module instance
 * holds the menu's statement choice, from which filterFor makes the menus' filters. instance
 * returns the first module still alive.
 */
#include "reports/TReps.h"

#include "adjustment/AdjustmentSummary.h"
#include "adjustment/AdjustmentTable.h"
#include "analysis/tables/AnalysisTableTexts.h"
#include "analysis/tables/AnalysisTables.h"
#include "reports/ReportTexts.h"
#include "reports/StatementReports.h"
#include "reports/TransportReport.h"

#include <QPointer>
#include <stdexcept>

namespace {

// A QPointer, so it becomes null when that module is destroyed. The next module constructed then
// takes its place.
QPointer<TReps> firstModule;

using Entry = TReps::Entry;
using Needs = TReps::Needs;

using Builder = std::function<std::optional<ReportOutput>(const ReportContext &)>;

// The name is captured with any P suffix, so the statement builder can tell the contractor-only
// variant.
Builder statementReport(const QString &name)
{
    return [name](const ReportContext &c) -> ReportOutput { return StatementReports::build(*c.mdm, name, c.filter); };
}

// An analysis table with what the analysis window runs before it.
Entry analysisTable(const QString &name, const QString &title)
{
    // Analysis tables are unfiltered and may give nothing. Their content optional is moved into
    // the output, or passed on as nothing.
    return {name, title, Needs::Project, false, [name](const ReportContext &c) -> std::optional<ReportOutput> {
                if (std::optional<ReportContent> content = AnalysisTables::prepareAndBuild(*c.mdm, name))
                    return *std::move(content);
                return std::nullopt;
            }};
}

// One entry per report. A report added elsewhere registers here with one line:
//   {name, title, needs, follows the statement and place choice, builder}
QList<Entry> catalogue()
{
    using namespace ReportTexts;
    // The catalogue order is the order entries() gives. frxT4 and frxT4_Bar share one title. The
    // adjustment entries read the adjustment database and statement from the context instead of
    // the project filter.
    return {
        {QStringLiteral("frxrizmetre"), TitleRizMetre, Needs::Project, true, statementReport(QStringLiteral("frxrizmetre"))},
        {QStringLiteral("frxkholaseyemetre"), TitleKholaseMetre, Needs::Project, true, statementReport(QStringLiteral("frxkholaseyemetre"))},
        {QStringLiteral("frxmali"), TitleMali, Needs::Project, true, statementReport(QStringLiteral("frxmali"))},
        {QStringLiteral("frxkholasereshte"), TitleKholaseReshte, Needs::Project, true, statementReport(QStringLiteral("frxkholasereshte"))},
        {QStringLiteral("frxkholasekol"), TitleKholaseKol, Needs::Project, true, statementReport(QStringLiteral("frxkholasekol"))},
        {QStringLiteral("frxrizmetreP"), TitleRizMetre, Needs::Project, true, statementReport(QStringLiteral("frxrizmetreP"))},
        {QStringLiteral("frxkholaseyemetreP"), TitleKholaseMetre, Needs::Project, true, statementReport(QStringLiteral("frxkholaseyemetreP"))},
        {QStringLiteral("frxmaliP"), TitleMali, Needs::Project, true, statementReport(QStringLiteral("frxmaliP"))},
        {QStringLiteral("frxkholasereshteP"), TitleKholaseReshte, Needs::Project, true, statementReport(QStringLiteral("frxkholasereshteP"))},
        {QStringLiteral("frxkholasekolP"), TitleKholaseKol, Needs::Project, true, statementReport(QStringLiteral("frxkholasekolP"))},
        {QStringLiteral("frxHaml"), TransportReport::Title, Needs::Project, true,
         [](const ReportContext &c) -> ReportOutput { return TransportReport::build(*c.mdm, c.filter); }},
        analysisTable(QStringLiteral("frxAnalysBaravord"), AnalysisTableTexts::TitleEstimate),
        analysisTable(QStringLiteral("frxBKhol"), AnalysisTableTexts::TitleEstimateChapterSummary),
        analysisTable(QStringLiteral("frxBKol"), AnalysisTableTexts::TitleEstimateSummary),
        analysisTable(QStringLiteral("frxNozuli"), AnalysisTableTexts::TitleTable1),
        analysisTable(QStringLiteral("frx65"), AnalysisTableTexts::TitleTable2),
        analysisTable(QStringLiteral("frxT3"), AnalysisTableTexts::TitleTable3),
        analysisTable(QStringLiteral("frxT4"), AnalysisTableTexts::TitleTable4),
        analysisTable(QStringLiteral("frxT4_Bar"), AnalysisTableTexts::TitleTable4),
        analysisTable(QStringLiteral("frxT5"), AnalysisTableTexts::TitleTable5),
        analysisTable(QStringLiteral("frxT6"), AnalysisTableTexts::TitleAnalysisSummary),
        analysisTable(QStringLiteral("frxTAlef"), AnalysisTableTexts::TitleTableAlef),
        analysisTable(QStringLiteral("frxB"), AnalysisTableTexts::TitleTableB),
        analysisTable(QStringLiteral("frxP"), AnalysisTableTexts::TitleTableP),
        {AdjustmentTable::TemplateName, QStringLiteral("خلاصه اطلاعات تعديل صورت وضعيت شماره"), Needs::AdjustmentProject, false,
         [](const ReportContext &c) -> ReportOutput { return AdjustmentTable::build(*c.tdm, c.adjustmentStatementId); }},
        {AdjustmentSummary::TemplateName, QStringLiteral("جدول شماره 1"), Needs::AdjustmentProject, false,
         [](const ReportContext &c) -> std::optional<ReportOutput> {
             if (std::optional<ReportSheet> sheet = AdjustmentSummary::build(*c.tdm, c.adjustmentStatementId))
                 return *std::move(sheet);
             return std::nullopt;
         }},
    };
}

} // namespace

TReps::TReps(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("TReps"));
    // Only the first live module becomes instance(). Later ones keep their own statement choice
    // but are never returned by it.
    if (!firstModule)
        firstModule = this;
}

TReps *TReps::instance()
{
    return firstModule;
}

const QList<TReps::Entry> &TReps::entries()
{
    // A function-local static, built on the first call. The returned reference and the pointers
    // find gives stay valid for the run.
    static const QList<Entry> all = catalogue();
    return all;
}

const TReps::Entry *TReps::find(const QString &name)
{
    // A linear search in which the first entry with the name wins. Names are compared exactly, so
    // case matters.
    for (const Entry &e : entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

QString TReps::titleWithPlace(const QString &title, const QString &placeName)
{
    // Example: title "T" and place "P" give "T      P".
    return title + QStringLiteral("      ") + placeName;
}

std::optional<ReportOutput> TReps::build(const QString &name, const ReportContext &context, const QString &placeName)
{
    const Entry *entry = find(name);
    // An unknown name throws instead of returning nothing. Nothing is reserved for a report that
    // refused what is open.
    if (!entry)
        throw std::invalid_argument("not a report: " + name.toStdString());
    std::optional<ReportOutput> out = entry->build(context);
    // The title is changed only when a report was made and a place was named. An empty place name
    // leaves the title as built.
    if (out && !placeName.isEmpty())
        ReportOutputs::setTitle(*out, titleWithPlace(ReportOutputs::title(*out), placeName));
    return out;
}

ReportFilter TReps::filterFor(Statements statements, qint64 currentStatement, std::optional<qint64> place)
{
    ReportFilter f;
    // For All, statementId is left as a default ReportFilter has it, so no single statement
    // restricts the rows.
    if (statements == Statements::Current)
        f.statementId = currentStatement;
    f.placeId = place;
    // The header shows the current statement whatever the choice.
    f.headerStatementId = currentStatement;
    return f;
}

ReportFilter TReps::menuFilter(qint64 currentStatement) const
{
    return filterFor(m_statements, currentStatement, std::nullopt);
}
