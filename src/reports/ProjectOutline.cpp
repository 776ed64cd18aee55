/*
 * Reads the project's year, disciplines, payment statements and places from the project connection
 * into a ProjectOutline. Statements and places each carry a count of their measurement rows. The
 * lookups search those lists by id.
 */
#include "reports/ProjectOutline.h"

#include "data/TMDM.h"
#include "util/db/DbConnection.h"

#include <QSqlQuery>
#include <QVariant>

ProjectOutline ProjectOutline::read(TMDM &mdm)
{
    DbConnection &db = *mdm.ADOConnectionProject;
    ProjectOutline o;
    o.year = mdm.queryYear();
    QSqlQuery d = db.select(QStringLiteral("SELECT Code, Name FROM ProjFahares ORDER BY Code, ID"));
    while (d.next())
        o.disciplines << Discipline{d.value(0).toLongLong(), d.value(1).toString()};
    QSqlQuery s = db.select(QStringLiteral(
        "SELECT ID, SoratvaziyatNo, type, StartDate, EndDate,"
        " (SELECT count(*) FROM RizMetre WHERE RizMetre.SoratvaziyatID = Soratvaziyat.ID)"
        " FROM Soratvaziyat ORDER BY ID"));
    while (s.next())
        o.statements << Statement{s.value(0).toLongLong(), s.value(1).toLongLong(), s.value(2).toString(),
                                  s.value(3).toLongLong(), s.value(4).toLongLong(), s.value(5).toLongLong()};
    QSqlQuery p = db.select(QStringLiteral(
        "SELECT ID, PlaceName, (SELECT count(*) FROM RizMetre WHERE RizMetre.PlaceId = Places.ID)"
        " FROM Places ORDER BY ID"));
    while (p.next())
        o.places << Place{p.value(0).toLongLong(), p.value(1).toString(), p.value(2).toLongLong()};
    return o;
}

// Searches linearly and returns null when no statement has the id. The pointer points into
// statements and holds only while that list is unchanged.
const ProjectOutline::Statement *ProjectOutline::statement(qint64 id) const
{
    for (const Statement &s : statements)
        if (s.id == id)
            return &s;
    return nullptr;
}

// Returns the first place with the id, or null if none matches; the same pointer rule applies as
// for statements.
const ProjectOutline::Place *ProjectOutline::place(qint64 id) const
{
    for (const Place &p : places)
        if (p.id == id)
            return &p;
    return nullptr;
}
