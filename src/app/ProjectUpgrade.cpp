#include "app/ProjectUpgrade.h"

#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/TableDataset.h"
#include "util/uAdo.h"
#include "util/ufile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>

namespace {

const QString ProjectFileFilter = QStringLiteral("Project File|*.mdb|TextFile|*.txt;*.prn;*.dat");
const QString CommandCaption = QStringLiteral("بروز رساني فايل نگارش هاي قبلي");

QString quotedName(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString textAt(sqlite3_stmt *st, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, column));
    return text ? QString::fromUtf8(text) : QString();
}

bool hasTable(DbConnection *c, const QString &table)
{
    return c->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                     {table})
               .toInt()
           > 0;
}

// Read without a connection of the program's, which would set its own journal mode on
// the file: a file that is not a project is not changed in any way.
bool looksLikeProjectFile(const QString &fn)
{
    sqlite3 *db = nullptr;
    bool project = false;
    if (sqlite3_open_v2(fn.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                               " AND lower(name) IN ('rizmetre', 'places')",
                               -1, &st, nullptr)
                == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            project = sqlite3_column_int(st, 0) == 2;
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return project;
}

struct Column
{
    QString name;
    QString type;
    bool notNull = false;
    QString defaultValue; // as written in the schema; empty when none
    int primaryKeyOrder = 0;
};

QList<Column> columnsOf(DbConnection *c, const QString &table)
{
    QList<Column> columns;
    c->forEachRow(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"), {table},
                  [&](sqlite3_stmt *st) {
                      columns << Column{textAt(st, 0), textAt(st, 1), sqlite3_column_int(st, 2) != 0,
                                        sqlite3_column_type(st, 3) == SQLITE_NULL ? QString() : textAt(st, 3),
                                        sqlite3_column_int(st, 4)};
                  });
    return columns;
}

// SQLite cannot change a column's declared type, and the program reads money by the
// declared type, so the table is rebuilt with the new type: same columns, keys, defaults,
// indexes and counter position. All of it or nothing, even when a later step fails.
void retypeColumn(DbConnection *c, const QString &table, const QString &column, const QString &type)
{
    const QList<Column> columns = columnsOf(c, table);
    const auto target = std::find_if(columns.begin(), columns.end(), [&](const Column &col) {
        return col.name.compare(column, Qt::CaseInsensitive) == 0;
    });
    if (target == columns.end())
        throw DbError(QStringLiteral("no such column: %1.%2").arg(table, column));
    if (target->type.compare(type, Qt::CaseInsensitive) == 0)
        return;

    QString tableSql;
    QStringList indexSql;
    c->forEachRow(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL"),
                  {table}, [&](sqlite3_stmt *st) {
                      if (textAt(st, 0) == QLatin1String("table"))
                          tableSql = textAt(st, 1);
                      else if (textAt(st, 0) == QLatin1String("index"))
                          indexSql << textAt(st, 1);
                  });
    const bool counter = tableSql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    const int keyColumns = std::count_if(columns.begin(), columns.end(), [](const Column &col) {
        return col.primaryKeyOrder > 0;
    });

    QStringList definitions;
    QStringList names;
    QStringList keys(keyColumns);
    for (const Column &col : columns) {
        const QString colType = &col == &*target ? type : col.type;
        QString def = quotedName(col.name) + QLatin1Char(' ') + colType;
        if (keyColumns == 1 && col.primaryKeyOrder == 1)
            def += counter ? QStringLiteral(" PRIMARY KEY AUTOINCREMENT") : QStringLiteral(" PRIMARY KEY");
        else if (col.primaryKeyOrder > 0)
            keys[col.primaryKeyOrder - 1] = quotedName(col.name);
        if (col.notNull)
            def += QStringLiteral(" NOT NULL");
        if (!col.defaultValue.isEmpty())
            def += QStringLiteral(" DEFAULT ") + col.defaultValue;
        definitions << def;
        names << quotedName(col.name);
    }
    if (keyColumns > 1)
        definitions << QStringLiteral("PRIMARY KEY (%1)").arg(keys.join(QLatin1Char(',')));

    QVariant sequence;
    if (counter)
        sequence = c->scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"), {table});

    const QString rebuilt = table + QStringLiteral("_retyped");
    const QString list = names.join(QLatin1Char(','));
    c->exec(QStringLiteral("SAVEPOINT retype_column"));
    try {
        c->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedName(rebuilt), definitions.join(QLatin1Char(','))));
        c->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(quotedName(rebuilt), list, quotedName(table)));
        c->exec(QStringLiteral("DROP TABLE %1").arg(quotedName(table)));
        c->exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quotedName(rebuilt), quotedName(table)));
        for (const QString &index : std::as_const(indexSql))
            c->exec(index);
        if (sequence.isValid())
            c->exec(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"), {sequence, table});
    } catch (...) {
        c->exec(QStringLiteral("ROLLBACK TO retype_column"));
        c->exec(QStringLiteral("RELEASE retype_column"));
        throw;
    }
    c->exec(QStringLiteral("RELEASE retype_column"));
}

// Every "Table.Column" of a new project (the template under the program folder) that the
// open file lacks, a table missing altogether as "Table"; empty when the template cannot
// be read. The template is only read, never changed.
QStringList missingFromTemplate(DbConnection *c)
{
    const QString columnsSql = QStringLiteral(
        "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p"
        " WHERE m.type = 'table' AND m.name <> 'sqlite_sequence' ORDER BY m.name, p.cid");
    QList<QPair<QString, QString>> wanted;
    sqlite3 *db = nullptr;
    const QString templateFile = ufile::progPath(QStringLiteral("DB/Proj.mdb"));
    if (QFileInfo(templateFile).isFile()
        && sqlite3_open_v2(templateFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        const QByteArray text = columnsSql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                wanted << qMakePair(textAt(st, 0), textAt(st, 1));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);

    QSet<QString> tables;
    QSet<QString> present;
    c->forEachRow(columnsSql, {}, [&](sqlite3_stmt *st) {
        tables << textAt(st, 0).toLower();
        present << textAt(st, 0).toLower() + QLatin1Char('.') + textAt(st, 1).toLower();
    });
    QStringList missing;
    for (const auto &[table, column] : std::as_const(wanted)) {
        if (!tables.contains(table.toLower())) {
            if (!missing.contains(table))
                missing << table;
        } else if (!present.contains(table.toLower() + QLatin1Char('.') + column.toLower())) {
            missing << table + QLatin1Char('.') + column;
        }
    }
    return missing;
}

} // namespace

ProjectUpgrade::ProjectUpgrade(TMDM &mdm, ProjectSession &session)
    : m_mdm(mdm), m_session(session), m_project(mdm.ADOConnectionProject)
{
}

bool ProjectUpgrade::run()
{
    const QString fn = Prompter::instance().openFileName(CommandCaption, ProjectFileFilter);
    if (fn.isEmpty())
        return false;
    return upgrade(fn);
}

bool ProjectUpgrade::upgrade(const QString &fn)
{
    m_previousProject = m_session.IsProjOpen ? m_session.CurProjFileName : QString();
    QString detail;
    Outcome outcome = Outcome::Failed;
    try {
        outcome = upgradeSteps(fn, detail);
    } catch (const DbError &e) {
        detail = e.text();
    } catch (const std::exception &e) {
        detail = QString::fromLocal8Bit(e.what());
    }

    QString message;
    switch (outcome) {
    case Outcome::Upgraded:
        message = detail.isEmpty()
                      ? QStringLiteral("فايل «%1» بروز رساني شد.").arg(fn)
                      : QStringLiteral("فايل «%1» بروز رساني شد، ولي اين جدول ها و ستون ها هنوز در آن نيست: %2").arg(fn, detail);
        break;
    case Outcome::NotAProject:
        message = QStringLiteral("فايل «%1» بروز رساني نشد: اين فايل يک فايل پروژه نيست يا قابل خواندن نيست.").arg(fn);
        break;
    case Outcome::RowRefused:
        message = QStringLiteral("فايل «%1» بروز رساني نشد و بدون تغيير ماند: آيتم %2 در فهرست بهاي سال %3 نيست.")
                      .arg(fn, detail, QFileInfo(m_mdm.ADOConnectionPriceList->fileName()).completeBaseName());
        break;
    case Outcome::Failed:
        message = QStringLiteral("فايل «%1» بروز رساني نشد و بدون تغيير ماند: %2").arg(fn, detail);
        break;
    }
    Prompter::instance().message(message);
    restoreSession();
    return outcome == Outcome::Upgraded;
}

ProjectUpgrade::Outcome ProjectUpgrade::upgradeSteps(const QString &fn, QString &detail)
{
    // Tables every version had; without them the groups would add tables to somebody
    // else's database.
    if (!QFileInfo(fn).isFile() || !looksLikeProjectFile(fn))
        return Outcome::NotAProject;
    uAdo::ConnectToDbAccess(m_project, fn);
    try {
        if (!m_project->isOpen() || !hasTable(m_project, QStringLiteral("RizMetre"))
            || !hasTable(m_project, QStringLiteral("Places")))
            return Outcome::NotAProject;
    } catch (const DbError &) {
        return Outcome::NotAProject;
    }

    Outcome outcome = Outcome::Upgraded;
    m_project->bulk([&] {
        m_project->exec(QStringLiteral("SAVEPOINT project_upgrade"));
        try {
            runSchemaAndRows(detail, outcome);
        } catch (...) {
            m_project->exec(QStringLiteral("ROLLBACK TO project_upgrade"));
            m_project->exec(QStringLiteral("RELEASE project_upgrade"));
            throw;
        }
        if (outcome != Outcome::Upgraded)
            m_project->exec(QStringLiteral("ROLLBACK TO project_upgrade"));
        m_project->exec(QStringLiteral("RELEASE project_upgrade"));
    });
    return outcome;
}

void ProjectUpgrade::runSchemaAndRows(QString &detail, Outcome &outcome)
{
    // Place parent column.
    group({sql(QStringLiteral("ALTER TABLE Places ADD COLUMN Parent INTEGER"))});

    // Statements and the first new columns. New tables and columns are made exactly as a
    // new project has them, so an upgraded file and a new one do not differ. The first
    // statement is inserted plainly: the statements view would refuse it for its empty
    // kind and dates, which the user is asked to fill when the statements window opens.
    group({
        sql(QStringLiteral("ALTER TABLE Places ADD COLUMN SoratvaziyatID INTEGER")),
        sql(QStringLiteral("CREATE TABLE Soratvaziyat (ID INTEGER PRIMARY KEY AUTOINCREMENT, SoratvaziyatNo INTEGER,"
                           " StartDate INTEGER, EndDate INTEGER, type VARCHAR(255))")),
        sql(QStringLiteral("INSERT INTO Soratvaziyat (SoratvaziyatNo) VALUES (1)")),
        sql(QStringLiteral("ALTER TABLE RizMetre ADD COLUMN SoratvaziyatID INTEGER")),
        sql(QStringLiteral("ALTER TABLE RizMetre ADD COLUMN Zarib DOUBLE")),
        sql(QStringLiteral("ALTER TABLE RizMetre ADD COLUMN IsPayeKar BOOLEAN DEFAULT 0")),
        sql(QStringLiteral("ALTER TABLE RizMetre ADD COLUMN IsAutoGen BOOLEAN DEFAULT 0")),
        sql(QStringLiteral("CREATE TABLE HamlMats (ID INTEGER PRIMARY KEY AUTOINCREMENT, MatCode INTEGER, CatId INTEGER,"
                           " Name VARCHAR(255), Val DOUBLE)")),
        sql(QStringLiteral("CREATE TABLE HamlMatsDet (ID INTEGER PRIMARY KEY AUTOINCREMENT, HamlMatId INTEGER,"
                           " SourceName VARCHAR(255), RoadTyp VARCHAR(255), Dist DOUBLE, Val DOUBLE)")),
    });

    const auto measures = [this](const QString &set) {
        QList<std::function<void()>> steps;
        for (const char *m : {"no", "length", "width", "height", "Weight", "Quantity"})
            steps << sql(QStringLiteral("ALTER TABLE RizMetre ADD COLUMN %1%2 DOUBLE DEFAULT 0").arg(QLatin1String(m), set));
        return steps;
    };
    // The contractor's set: only a file that gets it now still keeps its measures in the
    // single old set. Copying them again later would overwrite what the user has entered.
    const bool contractorSetAdded = group(measures(QStringLiteral("P")));
    group(measures(QStringLiteral("K")) + measures(QStringLiteral("N")));
    group({
        sql(QStringLiteral("ALTER TABLE RizMetre ADD COLUMN ZaribP DOUBLE")),
        sql(QStringLiteral("ALTER TABLE RizMetre ADD COLUMN ZaribN DOUBLE")),
        sql(QStringLiteral("ALTER TABLE RizMetre ADD COLUMN ZaribK DOUBLE")),
    });

    outcome = rowPass(contractorSetAdded, detail);
    if (outcome != Outcome::Upgraded)
        return;

    // Amounts and statement dates.
    group({
        retype(QStringLiteral("ProjAnayse"), QStringLiteral("Mablagh"), QStringLiteral("CURRENCY")),
        retype(QStringLiteral("ProjAnayse"), QStringLiteral("phiP"), QStringLiteral("CURRENCY")),
        sql(QStringLiteral("ALTER TABLE Soratvaziyat ADD COLUMN StartDate INTEGER")),
        sql(QStringLiteral("ALTER TABLE Soratvaziyat ADD COLUMN EndDate INTEGER")),
        sql(QStringLiteral("ALTER TABLE Soratvaziyat ADD COLUMN type VARCHAR(255)")),
    });

    // Star coefficients (existing disciplines get 1, as a new one does) and chapter defaults.
    group({
        sql(QStringLiteral("ALTER TABLE ProjFahares ADD COLUMN ZaribPeymanS DOUBLE DEFAULT 1")),
        sql(QStringLiteral("ALTER TABLE ProjFahares ADD COLUMN ZaribBalaSariS DOUBLE DEFAULT 1")),
        sql(QStringLiteral("ALTER TABLE ProjFahares ADD COLUMN ZaribMantagheS DOUBLE DEFAULT 1")),
        sql(QStringLiteral("ALTER TABLE ProjFahares ADD COLUMN ZaribTajhizKargahS DOUBLE DEFAULT 1")),
        sql(QStringLiteral("ALTER TABLE ProjFahares ADD COLUMN ZaribSayerS DOUBLE DEFAULT 1")),
        sql(QStringLiteral("CREATE TABLE ProjChapterCoefDefault (ID INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " ProjFaharesId INTEGER, ChapterNo INTEGER, ChapterName VARCHAR(255), Coef DOUBLE)")),
    });

    // Analysis amounts.
    group({
        sql(QStringLiteral("ALTER TABLE AnalChapters ADD COLUMN Baravord65 DECIMAL(20,2)")),
        sql(QStringLiteral("ALTER TABLE AnalChapters ADD COLUMN Pishnahad65 DECIMAL(20,2)")),
        sql(QStringLiteral("ALTER TABLE AnalChapters ADD COLUMN MablaghPK DECIMAL(20,2)")),
        retype(QStringLiteral("AnalChapters"), QStringLiteral("Paye"), QStringLiteral("DECIMAL(20,2)")),
        retype(QStringLiteral("AnalChapters"), QStringLiteral("GPaye"), QStringLiteral("DECIMAL(20,2)")),
        sql(QStringLiteral("ALTER TABLE ProjAnalyseDet ADD COLUMN MasterItem INTEGER")),
        sql(QStringLiteral("ALTER TABLE ProjFahares ADD COLUMN ZaribTadilAnalyse DOUBLE")),
        sql(QStringLiteral("ALTER TABLE ProjFahares ADD COLUMN MablaghPK DECIMAL(20,2)")),
        retype(QStringLiteral("ProjFahares"), QStringLiteral("MablaghBaravord"), QStringLiteral("DECIMAL(20,2)")),
    });

    // The indexes a new project has: a large upgraded project must not read every row
    // for each statement and place. Each is made only when its columns are there.
    for (const char *index : {
             "CREATE INDEX IF NOT EXISTS RizMetre_StatementPlace ON RizMetre (SoratvaziyatID, PlaceId)",
             "CREATE INDEX IF NOT EXISTS RizMetre_Item ON RizMetre (Item)",
             "CREATE INDEX IF NOT EXISTS RizMetre_Row ON RizMetre (\"Row\")",
             "CREATE INDEX IF NOT EXISTS Params_Name ON Params (Name)",
             "CREATE INDEX IF NOT EXISTS ProjChapterCoefDefault_Chapter ON ProjChapterCoefDefault (ProjFaharesId, ChapterNo)",
             "CREATE INDEX IF NOT EXISTS ProjAnayse_MasterItem ON ProjAnayse (MasterItem)",
             "CREATE INDEX IF NOT EXISTS ProjAnalyseDet_MasterItem ON ProjAnalyseDet (MasterItem)",
             "CREATE INDEX IF NOT EXISTS ProjRes_PRCode ON ProjRes (PRCode)",
             "CREATE INDEX IF NOT EXISTS HamlMatsDet_HamlMatId ON HamlMatsDet (HamlMatId)",
         })
        group({sql(QString::fromLatin1(index))});

    // A group skipped by a file of an unusual form leaves its pieces out; say which.
    detail = missingFromTemplate(m_project).join(QStringLiteral("، "));
}

bool ProjectUpgrade::group(const QList<std::function<void()>> &steps)
{
    bool first = true;
    for (const auto &step : steps) {
        try {
            step();
        } catch (const DbError &) {
            return !first;
        }
        first = false;
    }
    return true;
}

std::function<void()> ProjectUpgrade::sql(const QString &statement)
{
    return [this, statement] { m_project->exec(statement); };
}

std::function<void()> ProjectUpgrade::retype(const QString &table, const QString &column, const QString &type)
{
    return [this, table, column, type] { retypeColumn(m_project, table, column, type); };
}

ProjectUpgrade::Outcome ProjectUpgrade::rowPass(bool carryOldMeasures, QString &detail)
{
    QDir::setCurrent(ufile::ProgDir());
    TableDataset *rows = m_mdm.ATRizMetre;
    rows->close();
    rows->setFiltered(false);
    rows->open();
    // The chapter defaults the before-save rules read must be this file's.
    m_mdm.ATProjChapterCoefDefault1->close();
    m_mdm.ATProjChapterCoefDefault1->tryOpen();

    QVariant statement;
    if (hasTable(m_project, QStringLiteral("Soratvaziyat")))
        statement = m_project->scalar(QStringLiteral("SELECT ID FROM Soratvaziyat ORDER BY ID LIMIT 1"));
    const bool assignStatement = statement.isValid() && rows->hasField(QStringLiteral("SoratvaziyatID"));
    carryOldMeasures = carryOldMeasures && rows->hasField(QStringLiteral("no"));

    static const char *const OldMeasures[] = {"no", "length", "width", "height", "Weight", "Quantity"};
    rows->disableControls();
    struct Release
    {
        TableDataset *rows;
        ~Release() { rows->enableControls(); }
    } release{rows};

    for (int i = 0; i < rows->recordCount(); ++i) {
        rows->moveTo(i);
        // Only rows without a statement get the first one: in a file that already has
        // statements no row moves between them.
        const bool withoutStatement = assignStatement && rows->asInt(QStringLiteral("SoratvaziyatID")) == 0;
        if (!withoutStatement && !carryOldMeasures)
            continue;
        rows->edit();
        if (withoutStatement)
            rows->setValue(QStringLiteral("SoratvaziyatID"), statement);
        if (carryOldMeasures) {
            for (const char *m : OldMeasures) {
                const QString old = QLatin1String(m);
                rows->setValue(old + QLatin1Char('P'), rows->asDouble(old));
            }
        }
        const Dataset::PostResult result = rows->post();
        if (result == Dataset::PostResult::Posted)
            continue;
        // A refused row has been explained by the before-save rules, a failed one by the
        // save-error reaction; either way the upgrade is undone as a whole.
        if (result == Dataset::PostResult::Refused) {
            detail = rows->asString(QStringLiteral("Item"));
            rows->cancel();
            return Outcome::RowRefused;
        }
        detail = QStringLiteral("رديف %1").arg(i + 1);
        return Outcome::Failed;
    }
    return Outcome::Upgraded;
}

void ProjectUpgrade::restoreSession()
{
    if (!m_previousProject.isEmpty()) {
        m_session.OpenFile(m_previousProject);
        return;
    }
    // No project was open before: none is open now, and nothing of the upgraded file
    // stays reachable through the data module.
    m_project->close();
    uAdo::ActiveTables(m_project, &m_mdm);
}
