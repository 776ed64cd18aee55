#pragma once

#include "analysis/tables/DisciplineTables.h"
#include "reports/ReportContent.h"

#include <QStringList>
#include <optional>

class TMDM;

// The thirteen analysis tables by their template names, each built from the open project:
// the one door the analysis window and the report registry use.
//
// Template names: frxAnalysBaravord (estimate), frxBKhol (estimate chapter summary),
// frxBKol (estimate summary), frxNozuli (table 1), frx65 (table 2), frxT3, frxT4,
// frxT4_Bar (table 4, estimate only), frxT5, frxT6 (analysis summary), frxTAlef, frxB, frxP.
class AnalysisTables
{
public:
    AnalysisTables() = delete;

    static const QStringList &templateNames();
    static bool isKnown(const QString &templateName);

    // What the analysis window runs before a table, then the table: the 65-percent
    // computation before tables 1, 3 and 4 (table 1 then reads the items largest first,
    // and the analysed items view goes back to its designed order), the parameters of
    // tables 4, ب and پ, the estimate total for table 2 (that of this run's computation,
    // else the sum of the amounts the last one stored). Nothing when a parameter is not
    // of its form (the user has been told which) or the name is unknown. Throws DbError
    // when the project cannot be read.
    static std::optional<ReportContent> prepareAndBuild(TMDM &mdm, const QString &templateName);

    // The page header of the tables: the six particulars and the three signatures, or the
    // template's own captions where a table fills no parameter.
    static ReportHeader header(TMDM &mdm, bool fillParams = true);
};
