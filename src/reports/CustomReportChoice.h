#pragma once

#include "reports/ReportFilter.h"

#include <QList>
#include <QString>

// The four choices of the custom report window and what they produce: which template,
// and one report per place or one for all, each with the rows it covers and the place its
// title names.
struct CustomReportChoice
{
    enum Kind { Detailed = 0, MeasurementSummary, Financial, DisciplineSummary, GrandSummary };
    enum Party { ThreeParties = 0, ContractorOnly };
    enum Places { CurrentPlace = 0, AllPlacesTogether, EachPlaceSeparately };
    enum Statements { CurrentStatement = 0, AllStatements };

    int kind = GrandSummary; // RGReportType
    int party = ThreeParties; // RGTyp
    int places = CurrentPlace; // RGSubProj
    int statements = CurrentStatement; // rgSurats

    struct Place
    {
        qint64 id = 0;
        QString name;
    };
    struct Request
    {
        ReportFilter filter;
        QString placeName; // empty when the report covers every place
    };

    // The template of the kind and party; a choice out of range counts as the nearest.
    QString templateName() const;
    // The reports to show, in order: for each place separately, every place of
    // allPlaces in their order.
    QList<Request> requests(qint64 currentStatement, const Place &currentPlace, const QList<Place> &allPlaces) const;
};
