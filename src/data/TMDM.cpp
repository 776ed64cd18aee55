/*
 * Builds the data module: three connections (project, price list, static) and the table and query
 * datasets over them, with their captions, display formats, lookups, master links, calculated
 * amounts and before-post checks. Queries on the project connection reach the price list through a
 * file reference in their text, which queryYear reads and pointQueriesToYear rewrites.
 * mergeStarItems copies the project's star items into the price list and records a fingerprint of
 * the list's star rows. ensureStarItems merges again only when that fingerprint has changed. The
 * first module constructed is the one instance() returns.
 */
#include "data/TMDM.h"

#include "analysis/AnalysisPrice.h"
#include "measurement/RowQuantity.h"
#include "measurement/Statements.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/EngineErrorText.h"
#include "util/db/FieldRef.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/uAdo.h"

#include <QLocale>
#include <QPointer>
#include <cmath>

namespace {

// A QPointer, so instance() returns null once that first module is destroyed, and the next module
// constructed then takes its place.
QPointer<TMDM> firstModule;

// As stored, every cross-database query names year 87; the project open points them at
// the project's year.
const QString StoredYearReference = QStringLiteral("[DB\\87.mdb;pwd=qoz274]");

// Every {PL} in the query text becomes the stored year reference, so each cross-database query
// starts out pointing at the same year.
QString withPriceList(QString sql)
{
    return sql.replace(QStringLiteral("{PL}"), StoredYearReference);
}

const char *const MeasureColumns =
    "noP,lengthP,widthP,heightP,WeightP,QuantityP,noN,lengthN,widthN,heightN,WeightN,QuantityN,"
    "noK,lengthK,widthK,heightK,WeightK,QuantityK";

// The fields of one set's measures, named once: calculated fields read them for every
// row shown.
struct SetFields
{
    // Each FieldRef holds one field name, the set's letter appended, and resolves it against
    // whatever dataset is passed to in().
    FieldRef no, length, width, height, weight, quantity, zarib;
    explicit SetFields(const QString &x)
        : no(QLatin1String("no") + x), length(QLatin1String("length") + x), width(QLatin1String("width") + x),
          height(QLatin1String("height") + x), weight(QLatin1String("Weight") + x),
          quantity(QLatin1String("Quantity") + x), zarib(QLatin1String("Zarib") + x)
    {
    }
};

// The three sets are built once. Any letter other than "P" or "N" gets the K fields.
const SetFields &setFields(const QString &x)
{
    static const SetFields p(QStringLiteral("P")), n(QStringLiteral("N")), k(QStringLiteral("K"));
    return x == QLatin1String("P") ? p : x == QLatin1String("N") ? n : k;
}

// The row's quantity for one set, from its six measures (count, length, width, height, weight,
// quantity) as RowQuantity combines them.
double setQuantity(const Dataset &ds, int row, const QString &x)
{
    const SetFields &f = setFields(x);
    return RowQuantity::value(ds.numberAt(row, f.no.in(ds)), ds.numberAt(row, f.length.in(ds)),
                              ds.numberAt(row, f.width.in(ds)), ds.numberAt(row, f.height.in(ds)),
                              ds.numberAt(row, f.weight.in(ds)), ds.numberAt(row, f.quantity.in(ds)));
}

// The set's coefficient field is Zarib followed by the set letter, read as a number.
double setCoefficient(const Dataset &ds, int row, const QString &x)
{
    return ds.numberAt(row, setFields(x).zarib.in(ds));
}

const QString PhiField = QStringLiteral("phi");

// The largest row amount in rials, well inside the money type (2^63 ten-thousandths of a
// rial, about 9.2 * 10^14 rials), so that sums of many rows still fit.
constexpr long double MaxRowAmount = 1e14L;

// Adds ValueP, ValueN and ValueK, each the quantity of its set recomputed from the row's measures
// whenever it is read.
void addValueFields(Dataset *ds)
{
    for (const QString &x : {QStringLiteral("P"), QStringLiteral("N"), QStringLiteral("K")})
        ds->addCalculatedField(QLatin1String("Value") + x, FieldKind::Double,
                               [x](const Dataset &d, int row) { return setQuantity(d, row, x); });
}

} // namespace

TMDM::TMDM(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("MDM"));
    // Only a module constructed while no first module is alive becomes the one instance() returns.
    if (!firstModule)
        firstModule = this;
    ADOConnectionProject = new DbConnection(QStringLiteral("ADOConnectionProject"), this);
    ADOConnectionPriceList = new DbConnection(QStringLiteral("ADOConnectionPriceList"), this);
    ADOConnectionStatic = new DbConnection(QStringLiteral("ADOConnectionStatic"), this);
    // The price-list datasets are created first: the project datasets take lookups from ATFahares
    // and ATQPLAll and link ATQResDetOfProjAnl to ATProjAnayse, so those pointers must already
    // exist.
    createPriceListDatasets();
    createProjectDatasets();
    createStaticDatasets();
}

TMDM::~TMDM() = default;

TMDM *TMDM::instance()
{
    return firstModule;
}

void TMDM::createProjectDatasets()
{
    DbConnection *c = ADOConnectionProject;
    ATPlaces = new TableDataset(QStringLiteral("ATPlaces"), this, c, QStringLiteral("Places"));
    ATPlaces->setCaption(QStringLiteral("PlaceName"), QStringLiteral("نام زير پروژه"));

    ATRizMetre = new TableDataset(QStringLiteral("ATRizMetre"), this, c, QStringLiteral("RizMetre"));
    ATRizMetre->setOrder(QStringLiteral("Row"));
    addMeasurementFields();
    // A second table over RizMetre, with none of ATRizMetre's order, fields or checks.
    ATRizMetre1 = new TableDataset(QStringLiteral("ATRizMetre1"), this, c, QStringLiteral("RizMetre"));

    ATSoratvaziyat = new TableDataset(QStringLiteral("ATSoratvaziyat"), this, c, QStringLiteral("Soratvaziyat"));
    ATSoratvaziyat->setDisplayFormat(QStringLiteral("StartDate"), QStringLiteral("00/00/00"));
    // A statement row is saved only when Statements finds its required fields filled.
    ATSoratvaziyat->setBeforePost([](Dataset &ds) { return Statements::requiredFieldsFilled(ds); });
    ATSoratvaziyat->setDisplayFormat(QStringLiteral("EndDate"), QStringLiteral("00/00/00"));

    ATProjParams = new TableDataset(QStringLiteral("ATProjParams"), this, c, QStringLiteral("Params"));
    ATProjParams->setCaption(QStringLiteral("Name"), QStringLiteral("پارامتر"));
    ATProjParams->setCaption(QStringLiteral("Caption"), QStringLiteral("عنوان"));
    ATProjParams->setCaption(QStringLiteral("Value"), QStringLiteral("مقدار"));

    ATFaharesProj = new TableDataset(QStringLiteral("ATFaharesProj"), this, c, QStringLiteral("ProjFahares"));
    ATProjChapterCoefDefault = new TableDataset(QStringLiteral("ATProjChapterCoefDefault"), this, c,
                                                QStringLiteral("ProjChapterCoefDefault"));
    // Default chapter coefficients follow the current discipline of ATFaharesProj: its Code
    // matches their ProjFaharesId.
    ATProjChapterCoefDefault->setMaster(ATFaharesProj, QStringLiteral("Code"), QStringLiteral("ProjFaharesId"));
    ATProjChapterCoefDefault1 = new TableDataset(QStringLiteral("ATProjChapterCoefDefault1"), this, c,
                                                 QStringLiteral("ProjChapterCoefDefault"));
    // The unbound view is ordered by discipline, so chapterDefaultCoef finds the first matching
    // row in that order.
    ATProjChapterCoefDefault1->setOrder(QStringLiteral("ProjFaharesId"));
    // Lookups of the measurement rows read the unbound view; let them see a saved change.
    connect(ATProjChapterCoefDefault, &Dataset::posted, this,
            [this] { uAdo::TADOTable_Reactivate(ATProjChapterCoefDefault1); });

    ATStarPL = new TableDataset(QStringLiteral("ATStarPL"), this, c, QStringLiteral("StarPriceList"));
    ATStarPL_Phi = new TableDataset(QStringLiteral("ATStarPL_Phi"), this, c, QStringLiteral("StarPriceList_Phi"));
    for (TableDataset *star : {ATStarPL, ATStarPL_Phi})
        star->addLookupField(QStringLiteral("FaharesName"), FieldKind::Text, QStringLiteral("FaharesId"), ATFahares,
                             QStringLiteral("Code"), QStringLiteral("Name"));

    ATProjAnayse = new TableDataset(QStringLiteral("ATProjAnayse"), this, c, QStringLiteral("ProjAnayse"));
    // Shows "*" for rows whose IsStar is set, and nothing otherwise.
    ATProjAnayse->addCalculatedField(QStringLiteral("Star"), FieldKind::Text, [](const Dataset &ds, int row) {
        return QVariant(Dataset::toBool(ds.valueAt(row, QStringLiteral("IsStar"))) ? QStringLiteral("*") : QString());
    });
    // An analysis row is saved only if its MasterItem is in the whole price list, and its IsStar
    // is set from that item's star flags.
    ATProjAnayse->setBeforePost(
        [this](Dataset &ds) { return markStarOrRefuse(ds, ds.asInt(QStringLiteral("MasterItem"))); });
    ATProjAnalyseDet = new TableDataset(QStringLiteral("ATProjAnalyseDet"), this, c, QStringLiteral("ProjAnalyseDet"));
    ATProjAnalyseDet->setMaster(ATProjAnayse, QStringLiteral("MasterItem"), QStringLiteral("MasterItem"));
    // The price list's resource rows follow the current analysis item: its MasterItem matches
    // their Item.
    ATQResDetOfProjAnl->setMaster(ATProjAnayse, QStringLiteral("MasterItem"), QStringLiteral("Item"));
    ATProjRes = new TableDataset(QStringLiteral("ATProjRes"), this, c, QStringLiteral("ProjRes"));
    ATAnalChapters = new TableDataset(QStringLiteral("ATAnalChapters"), this, c, QStringLiteral("AnalChapters"));
    ATAnalChapters->setMaster(ATFaharesProj, QStringLiteral("Code"), QStringLiteral("FaharesId"));
    ATProjHamlMats = new TableDataset(QStringLiteral("ATProjHamlMats"), this, c, QStringLiteral("HamlMats"));
    ATProjHamlMatsDet = new TableDataset(QStringLiteral("ATProjHamlMatsDet"), this, c, QStringLiteral("HamlMatsDet"));
    ATProjHamlMatsDet->setMaster(ATProjHamlMats, QStringLiteral("ID"), QStringLiteral("HamlMatId"));

    // Unit prices are never negative.
    for (TableDataset *star : {ATStarPL, ATStarPL_Phi})
        star->setNonNegative(QStringLiteral("phi"));
    ATProjRes->setNonNegative(QStringLiteral("phiP"));
    ATProjAnayse->setNonNegative(QStringLiteral("phiP"));

    // A failed save on any of these five tables goes to ATProjParamsPostError, which tells the
    // user and either keeps the edit or reloads the table.
    for (TableDataset *t : {ATRizMetre, ATProjParams, ATStarPL, ATStarPL_Phi, ATProjAnayse})
        t->setPostError([this](Dataset &ds, const QString &error) { ATProjParamsPostError(ds, error); });

    // The cross-database queries. Each keeps the reference to the price-list file in its
    // text; the project open points it at the project's year.
    AQRizMetre = new QueryDataset(QStringLiteral("AQRizMetre"), this, c, withPriceList(QStringLiteral(
        "SELECT Rizmetre.ID AS \"Rizmetre.ID\", Rizmetre.\"Row\", Rizmetre.Item, Rizmetre.SoratvaziyatID, %1,"
        " QPL.\"Desc\", QPL.phi, QPL.ChapterName, QPL.\"Fahares.ID\", QPL.\"Chapters.ID\", IsPayeKar, Zarib,"
        " ZaribP, ZaribN, ZaribK, QPL.UnitName, QPL.MasterItem, QPL.Name AS \"Fahares.Name\","
        " QPL.\"Chapters.ChapterNo\", QPL.Code, Notify, PlaceId, PlaceName, Places.ID AS \"places.id\""
        " FROM Rizmetre INNER JOIN Places ON Rizmetre.PlaceId = Places.ID"
        " INNER JOIN {PL}.QPL AS QPL ON Rizmetre.Item = QPL.MasterItem"
        " ORDER BY QPL.\"Fahares.ID\", QPL.\"Chapters.ID\", QPL.MasterItem, Places.ID, Rizmetre.\"Row\"")
        .arg(QString::fromLatin1(MeasureColumns))));
    AQRizMetre->setDisplayFormat(QStringLiteral("phi"), QStringLiteral("#,##0"));
    addValueFields(AQRizMetre);
    for (const QString &x : {QStringLiteral("P"), QStringLiteral("N"), QStringLiteral("K")})
        AQRizMetre->addCalculatedField(QLatin1String("Mablagh") + x, FieldKind::Integer, [x](const Dataset &ds, int row) {
            return QVariant::fromValue<qlonglong>(RowQuantity::mablagh(
                Money::fromVariant(ds.valueAt(row, PhiField)), setQuantity(ds, row, x), setCoefficient(ds, row, x)));
        });

    AQProjRes = new QueryDataset(QStringLiteral("AQProjRes"), this, c, withPriceList(QStringLiteral(
        "SELECT ProjRes.phiP, ProjRes.UnitName, ProjRes.ResDesc, ProjRes.PRCode, ProjRes.Category,"
        " ResCategory.name, ProjRes.ID AS \"ProjRes.Id\""
        " FROM ProjRes INNER JOIN {PL}.ResCategory AS ResCategory ON ProjRes.Category = ResCategory.id")));

    AQProjAnalyse = new QueryDataset(QStringLiteral("AQProjAnalyse"), this, c, withPriceList(QStringLiteral(
        "SELECT ProjAnayse.MasterItem AS \"ProjAnayse.MasterItem\", ProjAnayse.ID AS \"ProjAnayse.Id\","
        " ProjAnayse.phiP, ProjAnayse.Qty, QPL.\"Desc\", QPL.phi, QPL.ChapterName AS \"Chapters.chaptername\","
        " QPL.\"Fahares.ID\", QPL.\"Chapters.ID\", ProjAnayse.Mablagh, QPL.UnitName, QPL.Name AS \"Fahares.Name\","
        " QPL.\"Chapters.ChapterNo\", QPL.Code AS \"qpl.Code\", ProjAnayse.IsStar, ProjAnayse.IsIn65,"
        " ProjFahares.ZaribPeyman, ProjFahares.ZaribBalaSari AS ZaribBalasari, ProjFahares.ZaribMantaghe,"
        " ProjFahares.ZaribSayer, ProjFahares.ZaribTajhizKargah AS ZaribTajhizkargah"
        " FROM ProjAnayse INNER JOIN {PL}.QPL AS QPL ON ProjAnayse.MasterItem = QPL.MasterItem"
        " INNER JOIN ProjFahares ON ProjFahares.Code = QPL.Code"
        " ORDER BY QPL.\"Fahares.ID\", QPL.\"Chapters.ChapterNo\", ProjAnayse.MasterItem")));

    AQProjAnalyseDet = new QueryDataset(QStringLiteral("AQProjAnalyseDet"), this, c, withPriceList(QStringLiteral(
        "SELECT ProjRes.phiP, ProjAnalyseDet.QtyP, ProjAnalyseDet.CoefP, ProjRes.ResDesc, ProjAnalyseDet.ResCode,"
        " ProjRes.Category, ResCategory.name AS \"ResCategory.name\", ProjRes.ID AS \"ProjRes.Id\","
        " ProjAnalyseDet.ID AS \"ProjAnalyseDet.id\", ProjAnalyseDet.MasterItem AS \"ProjAnalyseDet.masteritem\","
        " QPL.\"Chapters.ChapterNo\", QPL.ChapterName, QPL.Code, QPL.Name AS \"qpl.name\", QPL.\"Desc\","
        " QPL.UnitName AS \"qpl.unitname\", ProjRes.UnitName, QPL.phi, QPL.IsStarNewItem, QPL.IsStarPriceItem"
        " FROM {PL}.QPL AS QPL INNER JOIN ProjAnalyseDet ON QPL.MasterItem = ProjAnalyseDet.MasterItem"
        " INNER JOIN ProjRes ON ProjAnalyseDet.ResCode = ProjRes.PRCode"
        " INNER JOIN {PL}.ResCategory AS ResCategory ON ProjRes.Category = ResCategory.id"
        " ORDER BY QPL.Code, QPL.\"Chapters.ChapterNo\", ProjAnalyseDet.MasterItem, ProjRes.Category")));
    AQProjAnalyseDet->addCalculatedField(QStringLiteral("Mablagh"), FieldKind::Integer, [](const Dataset &ds, int row) {
        // The resource's phiP is rounded to rials before AnalysisPrice multiplies it by the row's
        // quantity and coefficient.
        return QVariant::fromValue<qlonglong>(AnalysisPrice::rowAmount(
            Money::fromVariant(ds.valueAt(row, QStringLiteral("phiP"))).roundedRials(),
            Dataset::toDouble(ds.valueAt(row, QStringLiteral("QtyP"))), Dataset::toDouble(ds.valueAt(row, QStringLiteral("CoefP")))));
    });

    AQProjHaml = new QueryDataset(QStringLiteral("AQProjHaml"), this, c, withPriceList(QStringLiteral(
        "SELECT noP, lengthP, widthP, heightP, WeightP, QuantityP, ZaribP, SoratvaziyatID, PlaceId,"
        " Rizmetre.Item AS \"Rizmetre.Item\", QHaml.C1, QHaml.C2, QHaml.C3, QHaml.C4, QHaml.L1, QHaml.Unit,"
        " QHaml.Name, QHaml.MaterialCode, QHaml.CatId"
        " FROM Rizmetre INNER JOIN {PL}.QHaml AS QHaml ON Rizmetre.Item = QHaml.Item"
        " ORDER BY QHaml.MaterialCode")));

    AQProjHamlGenerate = new QueryDataset(QStringLiteral("AQProjHamlGenerate"), this, c, withPriceList(QStringLiteral(
        "SELECT HamlFormul.ITEM AS \"Hamlformul.item\", HamlFormul.UNITCOEF, HamlFormul.DisMin, HamlFormul.DisMax,"
        " HamlMatsDet.Val AS \"HamlMatsDet.Val\", HamlMats.Name, HamlMatsDet.Dist"
        " FROM HamlMats INNER JOIN HamlMatsDet ON HamlMatsDet.HamlMatId = HamlMats.ID"
        " INNER JOIN {PL}.HamlFormul AS HamlFormul ON HamlFormul.CatId = HamlMats.CatId")));
}

// Only called from createProjectDatasets, after ATRizMetre exists and before any of its data is
// read.
void TMDM::addMeasurementFields()
{
    ATRizMetre->setCaption(QStringLiteral("Item"), QStringLiteral("آيتم"));
    ATRizMetre->setCaption(QStringLiteral("Row"), QStringLiteral("رديف"));
    ATRizMetre->setCaption(QStringLiteral("Note"), QStringLiteral("توضيحات"));
    for (const char *f : {"Zarib", "ZaribP", "ZaribN", "ZaribK"})
        ATRizMetre->setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.0000"));

    // The three lookups match the row's Item against MasterItem across the whole price list, not
    // the browser's filtered view.
    ATRizMetre->addLookupField(QStringLiteral("ItemDesc"), FieldKind::Memo, QStringLiteral("Item"), ATQPLAll,
                               QStringLiteral("MasterItem"), QStringLiteral("Desc"));
    ATRizMetre->addLookupField(QStringLiteral("Unit"), FieldKind::Text, QStringLiteral("Item"), ATQPLAll,
                               QStringLiteral("MasterItem"), QStringLiteral("UnitName"));
    ATRizMetre->addLookupField(QStringLiteral("phi"), FieldKind::Money, QStringLiteral("Item"), ATQPLAll,
                               QStringLiteral("MasterItem"), QStringLiteral("phi"));
    ATRizMetre->setDisplayFormat(QStringLiteral("phi"), QStringLiteral("#,###"));
    addValueFields(ATRizMetre);
    const QList<QPair<QString, QString>> prices{{QStringLiteral("BahaP"), QStringLiteral("P")},
                                                {QStringLiteral("BahaN"), QStringLiteral("N")},
                                                {QStringLiteral("Bahak"), QStringLiteral("K")}};
    for (const auto &[name, x] : prices) {
        const QString set = x;
        // The set letter is copied into the lambda so each of BahaP, BahaN and Bahak keeps its own
        // set once the loop ends.
        ATRizMetre->addCalculatedField(name, FieldKind::Money, [set](const Dataset &ds, int row) {
            // The price of a row for one set comes from RowQuantity's baha over that set's
            // quantity, the looked-up phi and the set's coefficient.
            return RowQuantity::baha(setQuantity(ds, row, set), Money::fromVariant(ds.valueAt(row, PhiField)),
                                     setCoefficient(ds, row, set))
                .toVariant();
        });
        ATRizMetre->setDisplayFormat(name, QStringLiteral("#,###"));
    }
    ATRizMetre->addCalculatedField(QStringLiteral("Star"), FieldKind::Text, [](const Dataset &ds, int row) {
        return QVariant(Dataset::toBool(ds.valueAt(row, QStringLiteral("IsStar"))) ? QStringLiteral("*") : QString());
    });
    ATRizMetre->setCaption(QStringLiteral("Star"), QStringLiteral("*"));
    // Every measurement row passes ATRizMetreBeforePost before it is saved, and is kept out when
    // that returns false.
    ATRizMetre->setBeforePost([this](Dataset &ds) { return ATRizMetreBeforePost(ds); });
}

void TMDM::createPriceListDatasets()
{
    DbConnection *c = ADOConnectionPriceList;
    ATFahares = new TableDataset(QStringLiteral("ATFahares"), this, c, QStringLiteral("Fahares"));
    ATChapters = new TableDataset(QStringLiteral("ATChapters"), this, c, QStringLiteral("Chapters"));
    ATChapters->setOrder(QStringLiteral("ChapterNo"));
    ATQPL = new TableDataset(QStringLiteral("ATQPL"), this, c, QStringLiteral("QPL"));
    ATQPL->setOrder(QStringLiteral("MasterItem"));
    ATQPLAll = new TableDataset(QStringLiteral("ATQPLAll"), this, c, QStringLiteral("QPL"));
    ATQPLAll->setOrder(QStringLiteral("MasterItem"));
    // It follows every reading of the browser's view and every price saved through it.
    connect(ATQPL, &Dataset::opened, ATQPLAll, [this] { uAdo::TADOTable_Reactivate(ATQPLAll); });
    connect(ATQPL, &Dataset::posted, ATQPLAll, [this] { uAdo::TADOTable_Reactivate(ATQPLAll); });
    ATPL = new TableDataset(QStringLiteral("ATPL"), this, c, QStringLiteral("PriceList"));
    ATPL->setNonNegative(QStringLiteral("phi"));
    ATQRes = new TableDataset(QStringLiteral("ATQRes"), this, c, QStringLiteral("QResPL"));
    // Resource and haulage rows follow the browser's current item: its MasterItem matches their
    // Item.
    ATQRes->setMaster(ATQPL, QStringLiteral("MasterItem"), QStringLiteral("Item"));
    ATQResDetOfProjAnl = new TableDataset(QStringLiteral("ATQResDetOfProjAnl"), this, c, QStringLiteral("QResPL"));
    ATQResDetOfProjAnl->setOrder(QStringLiteral("Item;Category"));
    ATQJustRes = new TableDataset(QStringLiteral("ATQJustRes"), this, c, QStringLiteral("QJustRes"));
    ATQHaml = new TableDataset(QStringLiteral("ATQHaml"), this, c, QStringLiteral("QHaml"));
    ATQHaml->setMaster(ATQPL, QStringLiteral("MasterItem"), QStringLiteral("Item"));
    ATRELS = new TableDataset(QStringLiteral("ATRELS"), this, c, QStringLiteral("RELS"));
    AQ = new QueryDataset(QStringLiteral("AQ"), this, c, QStringLiteral(
        "SELECT RELS.*, PriceList.ID AS \"PriceList.ID\", PriceList.MasterItem, PriceList.FaharesId,"
        " PriceList.ChapterNo, PriceList.\"Desc\", PriceList.Summery, PriceList.UnitName, PriceList.phi,"
        " PriceList.IsStarNewItem, PriceList.IsStarPriceItem"
        " FROM RELS INNER JOIN PriceList ON RELS.masterItemDet = PriceList.MasterItem"));
}

void TMDM::createStaticDatasets()
{
    DbConnection *c = ADOConnectionStatic;
    ATProject = new TableDataset(QStringLiteral("ATProject"), this, c, QStringLiteral("Project"));
    ATJob = new TableDataset(QStringLiteral("ATJob"), this, c, QStringLiteral("Job"));
    ATJob->setMaster(ATProject, QStringLiteral("ID"), QStringLiteral("ProjectId"));
    ATJobItem = new TableDataset(QStringLiteral("ATJobItem"), this, c, QStringLiteral("JobItems"));
    ATJobItem->setMaster(ATJob, QStringLiteral("ID"), QStringLiteral("JobId"));
}

QList<QueryDataset *> TMDM::crossDatabaseQueries() const
{
    // These six query texts hold the year reference; pointQueriesToYear rewrites each of them.
    return {AQRizMetre, AQProjRes, AQProjAnalyse, AQProjAnalyseDet, AQProjHaml, AQProjHamlGenerate};
}

QString TMDM::queryYear() const
{
    // Only AQRizMetre is read: all six queries are pointed at one year together.
    const QString text = AQRizMetre->sql();
    const int at = text.indexOf(QStringLiteral("[DB\\"));
    // The two characters after the 4-character "[DB\" mark. The stored text gives "87". Without
    // the mark the result is an empty string.
    return at >= 0 ? text.mid(at + 4, 2) : QString();
}

void TMDM::pointQueriesToYear(const QString &year)
{
    // Only the file references change: a plain replacement of the two digits anywhere in
    // the text would also change numbers that merely look like the year.
    for (QueryDataset *q : crossDatabaseQueries())
        q->setSql(DbConnection::pointToYear(q->sql(), year));
}

// The value is read from the Params row named param. When there is no such row, or its Value is
// null, a pending row with that name and caption and an empty value is started, the user is told
// to set the parameter, and value is left as it was.
void TMDM::GetProjParam(const QString &param, const QString &caption, QString &value)
{
    if (!ATProjParams->isActive())
        ATProjParams->tryOpen();
    const int row = ATProjParams->find({QStringLiteral("Name")}, {param});
    if (row >= 0) {
        const QVariant stored = ATProjParams->valueAt(row, QStringLiteral("Value"));
        if (!stored.isNull() && stored.isValid()) {
            value = stored.toString();
            return;
        }
    }
    // The pending row is not posted here; it is saved or dropped by whatever next posts or cancels
    // the table.
    if (ATProjParams->isActive()) {
        try {
            ATProjParams->append();
            ATProjParams->setValue(QStringLiteral("Name"), param);
            ATProjParams->setValue(QStringLiteral("Caption"), caption);
            ATProjParams->setValue(QStringLiteral("Value"), QString());
        } catch (const DbError &) {
            // A pending row that will not take the values is no reason to stay silent.
        }
    }
    Prompter::instance().message(QStringLiteral("پارامتر  ") + caption + QStringLiteral(" را از تنظيمات مقدار دهي کنيد "));
}

void TMDM::ATProjParamsPostError(Dataset &dataset, const QString &engineText)
{
    const EngineErrorText::Kind kind = EngineErrorText::kind(engineText);
    // A locked project file keeps the edit pending, so the user can close the other program and
    // save again.
    if (kind == EngineErrorText::Kind::Locked) {
        Prompter::instance().message(EngineErrorText::withDetail(
            QStringLiteral("رديف ذخيره نشد: فايل پروژه در دست برنامه ديگري است. آنچه وارد کرده‌ايد هنوز در حال ويرايش است؛"
                           " آن برنامه را ببنديد و دوباره ذخيره کنيد."),
            engineText));
        return;
    }
    // Any other failure drops the edit and reloads the table, with controls held off so nothing
    // repaints midway. The cursor goes back to its old index, or to the last row when that index
    // no longer exists.
    const int at = dataset.currentIndex();
    dataset.disableControls();
    dataset.cancel();
    dataset.close();
    dataset.tryOpen();
    dataset.enableControls();
    if (!dataset.moveTo(at))
        dataset.last();
    // A read-only file gets the engine's own reason in Persian; anything else asks for the value
    // again.
    if (kind == EngineErrorText::Kind::ReadOnly)
        Prompter::instance().message(EngineErrorText::persian(engineText));
    else
        Prompter::instance().message(QStringLiteral("مقدار را مجدداً وارد کنيد"));
}

void TMDM::RemoveStarNewItems()
{
    // Drops every new item an earlier merge added, so the project's new items can be added afresh.
    ADOConnectionPriceList->exec(QStringLiteral("DELETE FROM PriceList WHERE IsStarNewItem <> 0"));
}

void TMDM::RemoveStarNewPrice()
{
    // Clears the agreed prices an earlier merge wrote into the star-price rows.
    ADOConnectionPriceList->exec(
        QStringLiteral("UPDATE PriceList SET phi = 0 WHERE IsStarPriceItem <> 0 AND ifnull(phi, 0) <> 0"));
}

void TMDM::AppendStarNewItems()
{
    // A new item whose code the year's list already has (a later year may publish it)
    // is not copied: the list keeps one row per code, and the official row wins.
    if (!ATStarPL->isActive())
        return;
    const QString insert = QStringLiteral(
        "INSERT INTO PriceList (FaharesId, ChapterNo, \"Desc\", MasterItem, UnitName, phi, IsStarNewItem)"
        " SELECT ?, ?, ?, ?, ?, ?, 1 WHERE NOT EXISTS (SELECT 1 FROM PriceList WHERE MasterItem = ?)");
    // All rows go in within one bulk step on the price-list connection. phi is stored rounded to
    // rials, and MasterItem is bound a second time for the existence test.
    ADOConnectionPriceList->bulk([&] {
        for (int row = 0; row < ATStarPL->recordCount(); ++row) {
            const auto v = [&](const char *field) { return ATStarPL->valueAt(row, QString::fromLatin1(field)); };
            ADOConnectionPriceList->exec(insert, {v("FaharesId"), v("ChapterNo"), v("Desc"), v("MasterItem"),
                                                  v("UnitName"),
                                                  QVariant::fromValue<qlonglong>(Money::fromVariant(v("phi")).roundedRials()),
                                                  v("MasterItem")});
        }
    });
}

void TMDM::EditStarNewPrice()
{
    if (!ATStarPL_Phi->isActive())
        return;
    // Only the lowest-ID star-price row with the item's code takes the price; a code with no such
    // row changes nothing.
    const QString update = QStringLiteral(
        "UPDATE PriceList SET phi = ? WHERE ID = (SELECT ID FROM PriceList"
        " WHERE IsStarPriceItem <> 0 AND MasterItem = ? ORDER BY ID LIMIT 1)");
    ADOConnectionPriceList->bulk([&] {
        for (int row = 0; row < ATStarPL_Phi->recordCount(); ++row) {
            const Money phi = Money::fromVariant(ATStarPL_Phi->valueAt(row, QStringLiteral("phi")));
            ADOConnectionPriceList->exec(update, {QVariant::fromValue<qlonglong>(phi.roundedRials()),
                                                  ATStarPL_Phi->valueAt(row, QStringLiteral("MasterItem"))});
        }
    });
}

void TMDM::reopenItems()
{
    // The filtered flag is read before close and set again before the reopen, so each view comes
    // back with it as it was.
    for (Dataset *ds : {static_cast<Dataset *>(ATQPL), static_cast<Dataset *>(ATPL)}) {
        const bool filtered = ds->isFiltered();
        ds->close();
        ds->setFiltered(filtered);
        ds->tryOpen();
    }
}

void TMDM::mergeStarItems()
{
    // The four steps run in one bulk step and in this order: both kinds of earlier star rows are
    // cleared before the project's rows are written back.
    ADOConnectionPriceList->bulk([&] {
        RemoveStarNewItems();
        RemoveStarNewPrice();
        AppendStarNewItems();
        EditStarNewPrice();
    });
    // The fingerprint is taken after the merge, so ensureStarItems does nothing until the list's
    // star rows change again.
    m_starFingerprint = starFingerprint();
    reopenItems();
}

QString TMDM::starFingerprint()
{
    // Every star row of the list as it stands: the new items and the agreed prices.
    return ADOConnectionPriceList
        ->scalar(QStringLiteral("SELECT count(*) || ':' || total(MasterItem) || ':' || total(ifnull(phi, 0) * (ID % 997 + 1))"
                                " FROM PriceList WHERE IsStarNewItem <> 0 OR (IsStarPriceItem <> 0 AND ifnull(phi, 0) <> 0)"))
        .toString();
}

bool TMDM::ensureStarItems()
{
    // True only when both connections are open, ATStarPL is active and the list's star rows differ
    // from those of the last merge; only then does it merge again.
    if (!ADOConnectionProject->isOpen() || !ADOConnectionPriceList->isOpen() || !ATStarPL->isActive())
        return false;
    if (starFingerprint() == m_starFingerprint)
        return false;
    mergeStarItems();
    return true;
}

int TMDM::ItemToFasl(qint64 item)
{
    // The code is divided by 10000 and rounded to the nearest integer. The last two digits of that
    // are the chapter, and ItemToReshte takes the digits before them. For 10203040: 1020.304
    // rounds to 1020, giving chapter 20 and discipline 10.
    const qint64 r = static_cast<qint64>(std::nearbyint(static_cast<double>(item) / 10000.0));
    return static_cast<int>(r % 100);
}

int TMDM::ItemToReshte(qint64 item)
{
    const qint64 r = static_cast<qint64>(std::nearbyint(static_cast<double>(item) / 10000.0));
    return static_cast<int>(r / 100);
}

double TMDM::chapterDefaultCoef(qint64 item, bool &found)
{
    // The discipline is the first two digits of the code and the chapter the next two.
    // The first matching row of the unbound view (in its order) holds the default.
    found = false;
    // For 10203040 the digits give discipline 10 and chapter 20; a code of fewer than four digits,
    // or one whose digits do not parse, finds nothing.
    const QString digits = QString::number(item);
    if (digits.size() < 4)
        return 0.0;
    bool okDiscipline = false, okChapter = false;
    const int discipline = digits.left(2).toInt(&okDiscipline);
    const int chapter = digits.mid(2, 2).toInt(&okChapter);
    if (!okDiscipline || !okChapter)
        return 0.0;
    Dataset *coefs = ATProjChapterCoefDefault1;
    if (!coefs->isActive())
        return 0.0;
    // found is true once the view is active, even when no row matches; the returned coefficient is
    // then 0.
    found = true;
    // The filter is lifted so the search covers every row of the view.
    if (coefs->isFiltered())
        coefs->setFiltered(false);
    const int row = coefs->find({QStringLiteral("ProjFaharesId"), QStringLiteral("ChapterNo")}, {discipline, chapter});
    return row >= 0 ? Dataset::toDouble(coefs->valueAt(row, QStringLiteral("Coef"))) : 0.0;
}

bool TMDM::ATRizMetreBeforePost(Dataset &rows)
{
    const qint64 item = rows.asInt(QStringLiteral("Item"));
    bool looked = false;
    bool found = false;
    double coef = 0.0;
    // Only sets whose coefficient is still 0 are filled. The chapter default is looked up once, at
    // the first such set, and written only if chapterDefaultCoef found the view.
    for (const QString &x : {QStringLiteral("P"), QStringLiteral("N"), QStringLiteral("K")}) {
        const QString &field = setFields(x).zarib.name();
        if (rows.asDouble(field) != 0.0)
            continue;
        if (!looked) {
            coef = chapterDefaultCoef(item, found);
            looked = true;
        }
        if (found)
            rows.setValue(field, coef);
    }
    // The item must be in the price list, or the row is not saved; its star flag is set from the
    // list's row.
    if (!markStarOrRefuse(rows, item))
        return false;
    // A star row asks for a fresh merge, so the list holds the project's current star items and
    // prices.
    if (Dataset::toBool(rows.value(QStringLiteral("IsStar"))))
        ensureStarItems();

    // Each measure fits an amount, but their product may not: a row whose amount leaves
    // what the money type holds would show a wrapped-round figure, so it is not saved.
    const long double phi = Money::fromVariant(rows.value(PhiField)).toLongDouble();
    const int current = rows.currentIndex();
    const QStringList parties{QStringLiteral("پيمانکار"), QStringLiteral("ناظر"), QStringLiteral("کارفرما")};
    const QStringList sets{QStringLiteral("P"), QStringLiteral("N"), QStringLiteral("K")};
    for (int s = 0; s < sets.size(); ++s) {
        // For each set the amount is quantity × phi × coefficient in long double. For example,
        // 1,000,000 units at 1,000,000,000 rials with coefficient 1 give 10^15, which is over
        // MaxRowAmount, so the row is refused.
        const long double amount = static_cast<long double>(setQuantity(rows, current, sets[s])) * phi
                                   * static_cast<long double>(setCoefficient(rows, current, sets[s]));
        // Written as a negated less-than so that a NaN amount is refused as well.
        if (!(std::fabs(amount) < MaxRowAmount)) {
            Prompter::instance().message(
                QStringLiteral("مبلغ اين رديف براي %1 از %2 ريال بيشتر مي شود؛ مقادير را بررسي کنيد.")
                    .arg(parties[s], QLocale::c().toString(qint64(MaxRowAmount))));
            return false;
        }
    }
    return true;
}

bool TMDM::markStarOrRefuse(Dataset &rows, qint64 item)
{
    // The whole list is searched: the browser keeps its filter and its place.
    const int at = ATQPLAll->isActive() ? ATQPLAll->find({QStringLiteral("MasterItem")}, {item}) : -1;
    if (at < 0) {
        Prompter::instance().message(QStringLiteral("آیتم در فهارس موجود نیست"));
        return false;
    }
    // The row is a star row if the list marks its item as either a star new item or a star price
    // item.
    const bool star = Dataset::toBool(ATQPLAll->valueAt(at, QStringLiteral("IsStarNewItem")))
                      || Dataset::toBool(ATQPLAll->valueAt(at, QStringLiteral("IsStarPriceItem")));
    rows.setValue(QStringLiteral("IsStar"), star);
    return true;
}
