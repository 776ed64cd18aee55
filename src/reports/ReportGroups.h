#pragma once

#include "reports/ReportRow.h"

#include <QList>

// The rows of a report nested as the reports group them: discipline › chapter › item.
// Items are told apart by their code, so two items that share a description stay apart.
struct ReportGroups
{
    struct Item
    {
        QList<const ReportRow *> rows;
        const ReportRow &first() const { return *rows.constFirst(); }
    };
    struct Chapter
    {
        QString name;
        QList<Item> items;
    };
    struct Discipline
    {
        qint64 code = 0;
        QString name;
        QList<Chapter> chapters;
    };

    QList<Discipline> disciplines;

    // rows must be in report order (discipline, chapter, item) and outlive the groups.
    static ReportGroups of(const QList<ReportRow> &rows);
};
