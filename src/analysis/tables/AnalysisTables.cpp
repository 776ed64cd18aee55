/*
 * Maps each template name to the builder of its analysis table, reading rows through
 * AnalysisTableRows and the header through header(). Before building, some tables run the
 * 65-percent computation so that the stored amounts, marks and estimate total are current. Table 4
 * and tables B and P also need values from AnalysisParameters and produce no content when one is
 * missing.
 */
#include "analysis/tables/AnalysisTables.h"

#include "analysis/AnalysedItemsOrder.h"
#include "analysis/AnalysisParameters.h"
#include "analysis/SixtyFivePercent.h"
#include "analysis/tables/AnalysisTableRows.h"
#include "analysis/tables/ChapterTables.h"
#include "analysis/tables/EstimateTables.h"
#include "analysis/tables/ResourceTable.h"
#include "data/TMDM.h"
#include "reports/ReportTexts.h"
#include "util/db/QueryDataset.h"

namespace {

// The particulars the tables' headers carry: contractor, supervisor, employer, consultant,
// contract and price-list year.
constexpr int TableParticulars = 6;

// The overhead is checked before compute runs, so a missing overhead skips the computation.
// jameMablaghBaravord is read only after compute, so it is the freshly stored total. Without an
// offer, tajhizP keeps its default.
std::optional<Table4Values> table4Values(TMDM &mdm, bool withOffer)
{
    Table4Values v;
    const std::optional<double> zb = AnalysisParameters::overhead(mdm);
    if (!zb)
        return std::nullopt;
    SixtyFivePercent(mdm).compute();
    const std::optional<qint64> tajhizB = AnalysisParameters::siteEquipment(mdm);
    if (!tajhizB)
        return std::nullopt;
    if (withOffer) {
        const std::optional<qint64> tajhizP = AnalysisParameters::siteEquipmentOfOffer(mdm);
        if (!tajhizP)
            return std::nullopt;
        v.tajhizP = *tajhizP;
    }
    v.zb = *zb;
    v.tajhizB = *tajhizB;
    v.jameMablaghBaravord = mdm.JameMablaghBaravord;
    return v;
}

} // namespace

const QStringList &AnalysisTables::templateNames()
{
    // Thirteen template names; isKnown is a plain linear search of this list.
    static const QStringList names{"frxAnalysBaravord", "frxBKhol", "frxBKol", "frxNozuli", "frx65",
                                   "frxT3", "frxT4", "frxT4_Bar", "frxT5", "frxT6", "frxTAlef", "frxB", "frxP"};
    return names;
}

bool AnalysisTables::isKnown(const QString &templateName)
{
    return templateNames().contains(templateName);
}

ReportHeader AnalysisTables::header(TMDM &mdm, bool fillParams)
{
    using namespace ReportTexts;
    ReportHeader h;
    if (fillParams) {
        // Reads the stored particulars and keeps only the first six.
        h = ReportHeader::read(mdm, 0);
        h.params = h.params.mid(0, TableParticulars);
    } else {
        // Without fillParams, the parameters and signatures are the ReportTexts labels themselves
        // rather than project values; tableAlef asks for this form.
        h.params = QStringList{MemoKarfarma, MemoMoshaver, Peymankar, Nazer, MemoGharardad, MemoSaleFehrestBaha};
        h.signatures = QStringList{Peymankar, Nazer, MemoKarfarma};
    }
    // Cleared in both branches.
    h.statementLine.clear();
    return h;
}

std::optional<ReportContent> AnalysisTables::prepareAndBuild(TMDM &mdm, const QString &name)
{
    if (name == "frxAnalysBaravord")
        return EstimateTables::estimate(AnalysisTableRows::items(mdm), header(mdm));
    if (name == "frxBKhol")
        return EstimateTables::chapterSummary(AnalysisTableRows::items(mdm), header(mdm));
    if (name == "frxBKol")
        return EstimateTables::summary(AnalysisTableRows::items(mdm), header(mdm));
    if (name == "frxNozuli") {
        // compute leaves the view largest item first, so itemsAsViewed reads table 1 in descending
        // order. Afterwards the view's query is put back in design order, refreshed only when the
        // view is open.
        SixtyFivePercent(mdm).compute();
        const ReportContent table = EstimateTables::table1(AnalysisTableRows::itemsAsViewed(mdm), header(mdm));
        QueryDataset &view = *mdm.AQProjAnalyse;
        view.setSql(AnalysedItemsOrder::withOrder(view.sql(), AnalysedItemsOrder::Design));
        if (view.isActive())
            view.refresh();
        return table;
    }
    if (name == "frx65") {
        const QList<AnalysisItemRow> items = AnalysisTableRows::items(mdm);
        // Before any 65-percent computation in this run the total is that of the last one,
        // whenever it ran: the amounts it stored.
        qint64 jameKol = mdm.JameMablaghBaravord;
        // A zero total means it is taken as not yet computed, so it is rebuilt from the stored
        // Mablagh values. Example: items stored at 100 and 250 rials give 350.
        if (jameKol == 0)
            for (const AnalysisItemRow &r : items)
                jameKol += r.mablagh.roundedRials();
        return EstimateTables::table2(items, header(mdm), jameKol);
    }
    if (name == "frxT3") {
        SixtyFivePercent(mdm).compute();
        return ChapterTables::table3(AnalysisTableRows::chapters(mdm), header(mdm));
    }
    if (name == "frxT4" || name == "frxT4_Bar") {
        // frxT4_Bar does not ask for the offer's site equipment, so a missing offer cannot block
        // it.
        const bool estimateOnly = name == "frxT4_Bar";
        const std::optional<Table4Values> values = table4Values(mdm, !estimateOnly);
        if (!values)
            return std::nullopt;
        return DisciplineTables::table4(AnalysisTableRows::disciplines(mdm), header(mdm), *values, estimateOnly);
    }
    if (name == "frxT5")
        return ResourceTable::table5(AnalysisTableRows::resources(mdm), header(mdm));
    if (name == "frxT6")
        return DisciplineTables::analysisSummary(AnalysisTableRows::disciplines(mdm), header(mdm));
    if (name == "frxTAlef")
        return ChapterTables::tableAlef(AnalysisTableRows::chapters(mdm), header(mdm, false));
    if (name == "frxB" || name == "frxP") {
        const std::optional<qint64> site = AnalysisParameters::siteEquipment(mdm);
        if (!site)
            return std::nullopt;
        return name == "frxB" ? DisciplineTables::tableB(header(mdm), *site)
                              : DisciplineTables::tableP(AnalysisTableRows::disciplines(mdm), header(mdm), *site);
    }
    // An unknown name and a missing parameter both return nullopt.
    return std::nullopt;
}
