#pragma once

#include <QList>
#include <QString>

class TMDM;

// What an open project holds, in brief: its price-list year, disciplines, statements and
// places with the number of measurement rows of each. The command-line tool lists it and
// checks the statements and places it is asked for against it.
struct ProjectOutline
{
    struct Discipline
    {
        qint64 code = 0;
        QString name;
    };
    struct Statement
    {
        qint64 id = 0;
        qint64 number = 0;
        QString type;
        qint64 startDate = 0; // yymmdd
        qint64 endDate = 0;
        qint64 rows = 0;
    };
    struct Place
    {
        qint64 id = 0;
        QString name;
        qint64 rows = 0;
    };

    QString year;
    QList<Discipline> disciplines;
    QList<Statement> statements; // in the order of their keys, as the statements window
    QList<Place> places;         // in place order

    // Throws DbError when the project cannot be read.
    static ProjectOutline read(TMDM &mdm);
    const Statement *statement(qint64 id) const;
    const Place *place(qint64 id) const;
};
