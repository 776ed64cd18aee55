/*
 * Builds the adjustment data module: a connection to the project file, one to the index database,
 * and the datasets over them with captions, display formats, sort orders and master links. The
 * first module constructed serves as the instance. Opening a project connects both connections,
 * gives the parameter and query datasets that are still closed one more try, and closes the
 * project again when its statements or parameters cannot be read. Parameter readers look rows up
 * by Name, tell the user about missing or invalid values, and return empty or false.
 */
#include "adjustment/TTDM.h"

#include "util/Prompter.h"
#include "util/TypedNumber.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/uAdo.h"
#include "util/ufile.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

// A QPointer becomes null when its module is destroyed, so instance() then returns null and the
// next module constructed takes its place.
QPointer<TTDM> firstModule;

const QString IndexPassword = QStringLiteral("qoz274");

// Field names are Latin-1 literals and captions UTF-8 literals.
void captions(Dataset *ds, std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    for (const auto &[field, caption] : pairs)
        ds->setCaption(QString::fromLatin1(field), QString::fromUtf8(caption));
}

} // namespace

TTDM::TTDM(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DMT"));
    if (!firstModule)
        firstModule = this;
    ADOConnectionTadilProj = new DbConnection(QStringLiteral("ADOConnectionTadilProj"), this);
    ADOConnectionTadilProg = new DbConnection(QStringLiteral("ADOConnectionTadilProg"), this);
    DbConnection *proj = ADOConnectionTadilProj;
    DbConnection *prog = ADOConnectionTadilProg;

    ATSurats = new TableDataset(QStringLiteral("ATSurats"), this, proj, QStringLiteral("Surats"));
    ATSurats->setOrder(QStringLiteral("ID"));
    captions(ATSurats, {{"ID", "کد"},
                        {"Name", "نام"},
                        {"StartDate", "تاريخ شروع"},
                        {"EndDate", "تاريخ پايان"},
                        {"ShakhesMabna", "شاخص مبنا"},
                        {"MablaghTadil", "مبلغ تعديل"},
                        {"SoratvaziyatID", "شماره صورت وضعيت"}});
    ATSurats->setDisplayFormat(QStringLiteral("MablaghTadil"), QStringLiteral("#,##0"));

    ATReshte = new TableDataset(QStringLiteral("ATReshte"), this, proj, QStringLiteral("Reshte"));
    // Discipline rows are tied to the current statement through SuratDetId, chapter rows to the
    // current discipline through ReshteId, and period rows to the statement through SuratsId.
    ATReshte->setMaster(ATSurats, QStringLiteral("ID"), QStringLiteral("SuratDetId"));
    ATReshte->setOrder(QStringLiteral("ID"));

    ATFasl = new TableDataset(QStringLiteral("ATFasl"), this, proj, QStringLiteral("Fasl"));
    ATFasl->setMaster(ATReshte, QStringLiteral("ID"), QStringLiteral("ReshteId"));
    ATFasl->setOrder(QStringLiteral("No"));
    captions(ATFasl, {{"No", "شماره فصل"}, {"MablaghGhabli", "مبلغ قبلي"}, {"MablaghFeli", "مبلغ فعلي"}});
    for (const char *f : {"MablaghGhabli", "MablaghFeli"})
        ATFasl->setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#,##0"));

    ATProjDore = new TableDataset(QStringLiteral("ATProjDore"), this, proj, QStringLiteral("DoreHa"));
    ATProjDore->setMaster(ATSurats, QStringLiteral("ID"), QStringLiteral("SuratsId"));
    ATProjDore->setOrder(QStringLiteral("ID"));
    captions(ATProjDore, {{"Sal", "سال"}, {"Dore", "سه ماهه"}, {"RozDore", "تعداد روز کارکرد"}, {"RozKol", "تعداد روز کل"}});

    ATTadilProjParams = new TableDataset(QStringLiteral("ATTadilProjParams"), this, proj, QStringLiteral("Params"));
    ATTadilProjParams->setOrder(QStringLiteral("ID"));
    captions(ATTadilProjParams, {{"Name", "پارامتر"}, {"Caption", "عنوان"}, {"Value", "مقدار"}});

    ATQTadilProj = new TableDataset(QStringLiteral("ATQTadilProj"), this, proj, QStringLiteral("QTadilProj"));
    captions(ATQTadilProj, {{"Fasl.No", "فصل"}, {"Reshte.No", "رشته"}, {"Sal", "سال"}, {"Dore", "سه ماهه"},
                            {"MablaghGhabli", "مبلغ قبلي"}, {"MablaghFeli", "مبلغ فعلي"}});

    // The inner join on Code leaves out any discipline whose No has no row in the index database's
    // Fahares.
    AQReshte = new QueryDataset(QStringLiteral("AQReshte"), this, proj, QStringLiteral(
        "SELECT Reshte.ID AS id, Reshte.No AS no, Reshte.Mablagh AS mablagh, Reshte.MablaghTadil AS mablaghtadil,"
        " Reshte.SuratDetId AS suratdetid, Fahares.Code AS Code, Fahares.Name AS name"
        " FROM Reshte INNER JOIN [db\\tadil.mdb;pwd=qoz274].Fahares AS Fahares ON (Reshte.No = Fahares.Code)"
        " ORDER BY Reshte.ID"));
    captions(AQReshte, {{"mablaghtadil", "مبلغ تعديل"}, {"Code", "کد"}, {"name", "نام رشته"}});
    AQReshte->setDisplayFormat(QStringLiteral("mablaghtadil"), QStringLiteral("#,##0"));
    // The chapters grid follows the discipline chosen in the list.
    connect(AQReshte, &Dataset::currentChanged, this, [this](int row) {
        // Row -1 means no current row. Locating No makes that discipline current in ATReshte, and
        // ATFasl, its detail, then shows its chapters.
        if (row >= 0 && ATReshte->isActive())
            ATReshte->locate(QStringLiteral("No"), AQReshte->valueAt(row, QStringLiteral("Code")));
    });

    // Keeps only project rows whose year, quarter, discipline and chapter all match an index row.
    // The adjustment table wraps this SQL as a subquery and filters it on Id.
    AQTadil = new QueryDataset(QStringLiteral("AQTadil"), this, proj, QStringLiteral(
        "SELECT QTadilProj.MablaghGhabli AS MablaghGHabli, QTadilProj.MablaghFeli AS MablaghFeli,"
        " QTadilProj.\"Fasl.No\" AS \"Fasl.No\", QTadilProj.\"Reshte.No\" AS \"Reshte.No\", QTadilProj.Sal AS Sal,"
        " QTadilProj.Dore AS Dore, QFasl.value AS value, QTadilProj.RozDore AS RozDore, QTadilProj.RozKol AS RozKol,"
        " QFasl.name AS name, QTadilProj.ID AS Id, QTadilProj.ShakheseMabna AS ShakheseMabna"
        " FROM QTadilProj INNER JOIN [db\\tadil.mdb;pwd=qoz274].QFasl AS QFasl"
        " ON ((QTadilProj.Sal = QFasl.year) AND (QTadilProj.Dore = QFasl.semester)"
        " AND (QTadilProj.\"Reshte.No\" = QFasl.Code) AND (QTadilProj.\"Fasl.No\" = QFasl.SectionCode))"
        " ORDER BY QTadilProj.ID, QFasl.name, QTadilProj.\"Fasl.No\", QTadilProj.Sal, QTadilProj.Dore"));

    captions(AQTadil, {{"name", "نام رشته"}, {"Fasl.No", "فصل"}, {"Sal", "سال"}, {"Dore", "سه ماهه"},
                       {"MablaghGHabli", "مبلغ قبلي"}, {"MablaghFeli", "مبلغ فعلي"}, {"RozDore", "تعداد روز کارکرد"},
                       {"RozKol", "تعداد روز کل"}, {"ShakheseMabna", "شاخص مبنا"}, {"value", "شاخص دوره"}});
    // All three spellings are given because AQTadil aliases the previous amount as MablaghGHabli,
    // while the table's column is MablaghGhabli.
    for (Dataset *ds : {static_cast<Dataset *>(AQTadil), static_cast<Dataset *>(ATQTadilProj)})
        for (const char *f : {"MablaghGHabli", "MablaghGhabli", "MablaghFeli"})
            ds->setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#,##0"));

    ATTdFahares = new TableDataset(QStringLiteral("ATTdFahares"), this, prog, QStringLiteral("Fahares"));
    ATTdFahares->setOrder(QStringLiteral("ID"));
    captions(ATTdFahares, {{"Name", "نام"}, {"Code", "کد"}});
    ATSectionIndex = new TableDataset(QStringLiteral("ATSectionIndex"), this, prog, QStringLiteral("SectionIndex"));
    ATSectionIndex->setOrder(QStringLiteral("FaharesId;Year;Semester;SectionCode"));
    captions(ATSectionIndex, {{"SectionCode", "فصل"}, {"Year", "سال"}, {"Semester", "سه ماهه"}, {"Value", "شاخص"},
                              {"FaharesId", "رشته"}, {"Peyvast", "پيوست"}});
}

TTDM::~TTDM() = default;

TTDM *TTDM::instance()
{
    return firstModule;
}

bool TTDM::OpenTadilFile(const QString &fileName)
{
    // The cross-database references name the index database relative to the program folder.
    QDir::setCurrent(ufile::ProgDir());
    uAdo::ConnectToDbAccessAndActiveTables(ADOConnectionTadilProj, fileName, this);
    // The index database is opened from the program folder with its own password, after the
    // project file.
    uAdo::ConnectToDbAccessAndActiveTables(ADOConnectionTadilProg, ufile::progPath(QStringLiteral("db/tadil.mdb")), this,
                                           IndexPassword);
    // Each of these three that is still closed after connecting gets one more try. Whether the
    // project counts as open is judged below, not by these opens.
    for (Dataset *ds : {static_cast<Dataset *>(ATTadilProjParams), static_cast<Dataset *>(AQReshte),
                        static_cast<Dataset *>(AQTadil)})
        if (!ds->isActive())
            ds->tryOpen();
    // A file whose statements or parameters cannot be read is closed again, so the module is never
    // left half open.
    if (isOpen() && ATSurats->isActive() && ATTadilProjParams->isActive())
        return true;
    closeTadilFile();
    return false;
}

bool TTDM::NewTadilFile(QString &fileName)
{
    const QFileInfo chosen(fileName);
    // Only the last suffix is replaced: "a/proj.v2.txt" becomes "a/proj.v2.mdb". The caller's
    // string is changed too.
    fileName = chosen.dir().filePath(chosen.completeBaseName() + QStringLiteral(".mdb"));
    // The template is copied beside the chosen file first: an existing file is replaced only
    // by a complete copy, so a missing template costs the user nothing.
    QString error;
    const bool made = ufile::copyReplacing(ufile::progPath(QStringLiteral("db/TadilProj.mdb")), fileName, [&] {
        // Replacing the open file: let go of it first, or the engine keeps writing into it.
        if (isOpen() && QFileInfo(ADOConnectionTadilProj->fileName()) == QFileInfo(fileName))
            closeTadilFile();
        ufile::removeJournals(fileName);
    }, &error);
    if (!made) {
        Prompter::instance().message(QStringLiteral("پروژه تعديل جديد ساخته نشد: %1").arg(error));
        return false;
    }
    // The new file goes through the usual open, so a copy that cannot be read as a project still
    // returns false.
    return OpenTadilFile(fileName);
}

bool TTDM::isOpen() const
{
    return ADOConnectionTadilProj->isOpen();
}

void TTDM::closeTadilFile()
{
    ADOConnectionTadilProj->close();
    uAdo::ActiveTables(ADOConnectionTadilProj, this);
}

int TTDM::paramRow(const QString &name)
{
    if (!ATTadilProjParams->isActive())
        ATTadilProjParams->tryOpen();
    const int row = ATTadilProjParams->find({QStringLiteral("Name")}, {name});
    // A row that exists with an empty Value counts as missing, so both cases give the same message
    // and -1.
    if (row < 0 || ATTadilProjParams->valueAt(row, QStringLiteral("Value")).toString().isEmpty()) {
        Prompter::instance().message(QStringLiteral("پارامتر  ") + name + QStringLiteral(" يافت نشد "));
        return -1;
    }
    return row;
}

QString TTDM::GetTadilProjParam(const QString &name)
{
    const int row = paramRow(name);
    return row < 0 ? QString() : ATTadilProjParams->valueAt(row, QStringLiteral("Value")).toString();
}

bool TTDM::GetTadilProjParamInt(const QString &name, qint64 &value)
{
    const QString text = GetTadilProjParam(name);
    if (text.isEmpty())
        return false; // the lookup has told the user
    // Text that TypedNumber does not accept as a whole number gets the second message; an accepted
    // value is cast to qint64.
    const std::optional<double> v = TypedNumber::read(text, {.whole = true});
    if (!v) {
        Prompter::instance().message(QStringLiteral("مقدار پارامتر  ") + name + QStringLiteral(" عدد صحيح نيست"));
        return false;
    }
    value = qint64(*v);
    return true;
}

QString TTDM::GetTadilProjParamWithCaption(const QString &name)
{
    const int row = paramRow(name);
    if (row < 0)
        return {};
    return ATTadilProjParams->valueAt(row, QStringLiteral("Caption")).toString() + QStringLiteral(": ")
           + ATTadilProjParams->valueAt(row, QStringLiteral("Value")).toString();
}

QString TTDM::basis() const
{
    if (!ADOConnectionTadilProj->isOpen())
        return {};
    // The last row by ID is taken whatever its Name. Trimming lets "P " read as "P"; with no
    // project open the basis is empty.
    return ADOConnectionTadilProj->scalar(QStringLiteral("SELECT Value FROM Params ORDER BY ID DESC LIMIT 1"))
        .toString()
        .trimmed();
}

void TTDM::saveBasis(const QString &basis)
{
    Dataset &params = *ATTadilProjParams;
    if (!params.isActive())
        params.open();
    // With no parameter rows there is nothing to write into.
    if (!params.last())
        return;
    params.edit();
    params.setValue(QStringLiteral("Value"), basis);
    params.post();
}
