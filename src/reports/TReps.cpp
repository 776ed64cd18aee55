#include "reports/TReps.h"

#include "reports/ReportTexts.h"
#include "reports/StatementReports.h"
#include "reports/TransportReport.h"

#include <QPointer>
#include <stdexcept>

namespace {

QPointer<TReps> firstModule;

using Entry = TReps::Entry;
using Needs = TReps::Needs;

std::function<ReportOutput(const ReportContext &)> statementReport(const QString &name)
{
    return [name](const ReportContext &c) -> ReportOutput { return StatementReports::build(*c.mdm, name, c.filter); };
}

// One entry per report. A report added elsewhere registers here with one line:
//   {name, title, needs, follows the statement and place choice, builder}
QList<Entry> catalogue()
{
    using namespace ReportTexts;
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
        // The analysis tables and the adjustment reports follow, one line each.
    };
}

} // namespace

TReps::TReps(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("TReps"));
    if (!firstModule)
        firstModule = this;
}

TReps *TReps::instance()
{
    return firstModule;
}

const QList<TReps::Entry> &TReps::entries()
{
    static const QList<Entry> all = catalogue();
    return all;
}

const TReps::Entry *TReps::find(const QString &name)
{
    for (const Entry &e : entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

QString TReps::titleWithPlace(const QString &title, const QString &placeName)
{
    return title + QStringLiteral("      ") + placeName;
}

ReportOutput TReps::build(const QString &name, const ReportContext &context, const QString &placeName)
{
    const Entry *entry = find(name);
    if (!entry)
        throw std::invalid_argument("not a report: " + name.toStdString());
    ReportOutput out = entry->build(context);
    if (!placeName.isEmpty())
        ReportOutputs::setTitle(out, titleWithPlace(ReportOutputs::title(out), placeName));
    return out;
}

ReportFilter TReps::filterFor(Statements statements, qint64 currentStatement, std::optional<qint64> place)
{
    ReportFilter f;
    if (statements == Statements::Current)
        f.statementId = currentStatement;
    f.placeId = place;
    f.headerStatementId = currentStatement;
    return f;
}

ReportFilter TReps::menuFilter(qint64 currentStatement) const
{
    return filterFor(m_statements, currentStatement, std::nullopt);
}
