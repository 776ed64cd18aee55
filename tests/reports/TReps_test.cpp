/*
 * Checks the TReps catalogue of report templates and how the menu's statement choice shapes report
 * filters. It also checks how CustomReportChoice turns kind, party, place and statement choices
 * into a template name and a list of requests. The catalogue and choice tests run without a
 * project. The last fixture opens the demo project and builds requests through TReps::build, then
 * compares detail line counts with RizMetre row counts. Each request pairs a ReportFilter with a
 * place name. TReps::build takes the template name, a context holding the data module and the
 * filter, and that place name for the title.
 */
#include "analysis/tables/AnalysisTables.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "reports/CustomReportChoice.h"
#include "reports/TReps.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/db/DbConnection.h"

#include <gtest/gtest.h>

#include <QSet>
#include <stdexcept>

namespace {

TEST(TRepsTest, KnowsEveryReportOnceWithItsTitle)
{
    QSet<QString> names;
    // Names must be unique, every title nonempty and every entry must have a build function.
    for (const TReps::Entry &e : TReps::entries()) {
        EXPECT_FALSE(names.contains(e.name)) << e.name.toStdString();
        names.insert(e.name);
        EXPECT_FALSE(e.title.isEmpty()) << e.name.toStdString();
        EXPECT_TRUE(bool(e.build)) << e.name.toStdString();
    }
    // The ten statement templates and frxHaml need a project and honour the filter.
    for (const char *name : {"frxrizmetre", "frxkholaseyemetre", "frxmali", "frxkholasereshte", "frxkholasekol",
                             "frxrizmetreP", "frxkholaseyemetreP", "frxmaliP", "frxkholasereshteP", "frxkholasekolP",
                             "frxHaml"}) {
        const TReps::Entry *e = TReps::find(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->needs, TReps::Needs::Project);
        EXPECT_TRUE(e->filtered);
    }
    // Entries for the analysis tables need a project but ignore filters.
    for (const QString &name : AnalysisTables::templateNames()) {
        const TReps::Entry *e = TReps::find(name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        EXPECT_EQ(e->needs, TReps::Needs::Project);
        EXPECT_FALSE(e->filtered) << "the analysis tables cover the whole project";
    }
    // These two need an adjustment project.
    for (const char *name : {"frxTadil", "frxReport1"}) {
        const TReps::Entry *e = TReps::find(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->needs, TReps::Needs::AdjustmentProject);
        EXPECT_FALSE(e->filtered);
    }
    // The total of 26 is the three groups above added up: 11 filtered templates, 13 analysis
    // tables and 2 adjustment templates.
    EXPECT_EQ(TReps::entries().size(), 11 + 13 + 2);
    EXPECT_EQ(TReps::find("frxHaml")->title, "حمل");
    EXPECT_EQ(TReps::find("frxT3")->title, "جدول 3");
    EXPECT_EQ(TReps::find("frxBKol")->title, "خلاصه کل برآورد");
    EXPECT_EQ(TReps::find("frxNozuli")->title,
              "جدول 1- ردیف های مورد استفاده در فهارس به ترتیب نزولی بهای کل ردیف");
    EXPECT_EQ(TReps::find("frxTadil")->title, "خلاصه اطلاعات تعديل صورت وضعيت شماره");
    EXPECT_EQ(TReps::find("frxmaliP")->title, "خلاصه مالي");
    EXPECT_EQ(TReps::find("frxNoSuchReport"), nullptr);
    // For an unknown name, find returns nullptr and build throws std::invalid_argument.
    EXPECT_THROW(TReps::build("frxNoSuchReport", {}), std::invalid_argument);
}

TEST(TRepsTest, MenuReportsFollowTheLastStatementChoice)
{
    TReps reps;
    // By default the menu filter limits reports to the given statement 5, with no place.
    const ReportFilter current = reps.menuFilter(5);
    EXPECT_EQ(current.statementId, 5);
    EXPECT_FALSE(current.placeId);
    EXPECT_EQ(current.headerStatementId, 5);

    // After choosing All there is no statement filter, but the header still names statement 5.
    reps.setStatements(TReps::Statements::All);
    const ReportFilter all = reps.menuFilter(5);
    EXPECT_FALSE(all.statementId);
    EXPECT_FALSE(all.placeId);
    EXPECT_EQ(all.headerStatementId, 5) << "the header still names the current statement";
}

TEST(CustomReportChoiceTest, KindAndPartySelectTheTemplate)
{
    const char *threeParties[] = {"frxrizmetre", "frxkholaseyemetre", "frxmali", "frxkholasereshte", "frxkholasekol"};
    // Kind 0 to 4 picks the base template, and ContractorOnly appends "P".
    for (int kind = 0; kind < 5; ++kind) {
        CustomReportChoice c;
        c.kind = kind;
        EXPECT_EQ(c.templateName(), threeParties[kind]);
        c.party = CustomReportChoice::ContractorOnly;
        EXPECT_EQ(c.templateName(), QString(threeParties[kind]) + "P");
    }
    EXPECT_EQ(CustomReportChoice().templateName(), "frxkholasekol") << "the window's initial choice";
}

TEST(CustomReportChoiceTest, StatementAndPlaceChoicesGiveTheFilterAndTitle)
{
    const QList<CustomReportChoice::Place> places{{3, "محوطه"}, {1, "ساختمان"}, {8, "نگهباني"}};
    const CustomReportChoice::Place current{3, "محوطه"};
    struct Case
    {
        const char *what;
        int placesChoice, statementsChoice;
        std::optional<qint64> statement, place;
        const char *placeName;
    };
    // The current statement is 7 and the current place is 3. Each case gives one request. The
    // place id and name come from the current place only under CurrentPlace. The statement is 7
    // only under CurrentStatement, and the header statement is always 7.
    const Case cases[] = {
        {"current place, current statement 7", CustomReportChoice::CurrentPlace, CustomReportChoice::CurrentStatement, 7, 3,
         "محوطه"},
        {"all places together, current statement", CustomReportChoice::AllPlacesTogether,
         CustomReportChoice::CurrentStatement, 7, std::nullopt, ""},
        {"current place, all statements", CustomReportChoice::CurrentPlace, CustomReportChoice::AllStatements,
         std::nullopt, 3, "محوطه"},
        {"all places, all statements", CustomReportChoice::AllPlacesTogether, CustomReportChoice::AllStatements,
         std::nullopt, std::nullopt, ""},
    };
    for (const Case &k : cases) {
        CustomReportChoice c;
        c.places = k.placesChoice;
        c.statements = k.statementsChoice;
        const QList<CustomReportChoice::Request> r = c.requests(7, current, places);
        ASSERT_EQ(r.size(), 1) << k.what;
        EXPECT_EQ(r[0].filter.statementId, k.statement) << k.what;
        EXPECT_EQ(r[0].filter.placeId, k.place) << k.what;
        EXPECT_EQ(r[0].filter.headerStatementId, 7) << k.what;
        EXPECT_EQ(r[0].placeName, k.placeName) << k.what;
    }

    CustomReportChoice each;
    each.places = CustomReportChoice::EachPlaceSeparately;
    // Statements keep their default, so each of the three requests filters statement 7. The
    // requests follow the list order 3, 1, 8, not the id order.
    const QList<CustomReportChoice::Request> r = each.requests(7, current, places);
    ASSERT_EQ(r.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].filter.placeId, places[i].id) << "in place order";
        EXPECT_EQ(r[i].placeName, places[i].name);
        EXPECT_EQ(r[i].filter.statementId, 7);
    }
    // Title and place name are joined by six spaces.
    EXPECT_EQ(TReps::titleWithPlace("خلاصه کل", "محوطه"), "خلاصه کل      محوطه") << "six spaces";
}

class TRepsProjectTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    void SetUp() override { ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))); }

    // Number of detail lines in the output's content.
    static int detailLines(const ReportOutput &o)
    {
        int n = 0;
        for (const ReportLine &l : ReportOutputs::content(o)->lines)
            n += l.kind == ReportLine::Kind::Detail;
        return n;
    }
    // Counts RizMetre rows matching the condition; the contractor form prints one detail line per
    // row.
    int rows(const QString &where)
    {
        return mdm.ADOConnectionProject->scalar("SELECT count(*) FROM RizMetre WHERE " + where).toInt();
    }
};

TEST_F(TRepsProjectTest, APlaceReportIsTitledWithThePlaceAndCoversItsRowsOnly)
{
    const QString place3 = mdm.ADOConnectionProject->scalar("SELECT PlaceName FROM Places WHERE ID = 3").toString();
    ASSERT_FALSE(place3.isEmpty());
    CustomReportChoice c;
    c.kind = CustomReportChoice::Detailed;
    c.party = CustomReportChoice::ContractorOnly;
    c.statements = CustomReportChoice::AllStatements;
    // No place list is given, since only the current place is used.
    const QList<CustomReportChoice::Request> r = c.requests(2, {3, place3}, {});
    ASSERT_EQ(r.size(), 1);
    const ReportOutput out = TReps::build(c.templateName(), {&mdm, nullptr, r[0].filter}, r[0].placeName).value();
    EXPECT_EQ(ReportOutputs::title(out), "ريزمتره      " + place3);
    // Every statement at place 3: the detail lines must equal all of place 3's rows, while the
    // header still names statement 2.
    EXPECT_EQ(detailLines(out), rows("PlaceId = 3"));
    EXPECT_TRUE(ReportOutputs::content(out)->statementLine.contains("موقت - 2"));

    c.statements = CustomReportChoice::CurrentStatement;
    c.places = CustomReportChoice::EachPlaceSeparately;
    // Places 1 to 3 for statement 2; their names serve only as titles. The detail lines summed
    // over the three reports must equal all of statement 2's rows.
    const QList<CustomReportChoice::Request> each = c.requests(2, {3, place3}, {{1, "a"}, {2, "b"}, {3, "c"}});
    ASSERT_EQ(each.size(), 3);
    int total = 0;
    for (const CustomReportChoice::Request &q : each)
        total += detailLines(TReps::build(c.templateName(), {&mdm, nullptr, q.filter}, q.placeName).value());
    EXPECT_EQ(total, rows("SoratvaziyatID = 2"));
}

} // namespace
