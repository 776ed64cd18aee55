#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>
#include <optional>

// Which rows a statement report covers: one statement or all, one place or all.
struct ReportFilter
{
    std::optional<qint64> statementId;
    std::optional<qint64> placeId;
    // The statement the page header names, also when all statements are reported.
    qint64 headerStatementId = 0;

    // The " WHERE ..." over the measurement rows (table Rizmetre) that keeps the covered
    // rows, with its values appended to binds; empty when every row is covered.
    QString whereOfRows(QVariantList &binds) const
    {
        QStringList where;
        if (statementId) {
            where << QStringLiteral("Rizmetre.SoratvaziyatID = ?");
            binds << QVariant::fromValue<qlonglong>(*statementId);
        }
        if (placeId) {
            where << QStringLiteral("Rizmetre.PlaceId = ?");
            binds << QVariant::fromValue<qlonglong>(*placeId);
        }
        return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    }
};
