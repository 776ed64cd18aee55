/*
 * Turns the custom report window's choices into a template name and the list of filtered requests
 * to run.
 */
#include "reports/CustomReportChoice.h"

#include "reports/TReps.h"

#include <QStringList>

QString CustomReportChoice::templateName() const
{
    static const QStringList kinds{QStringLiteral("frxrizmetre"), QStringLiteral("frxkholaseyemetre"),
                                   QStringLiteral("frxmali"), QStringLiteral("frxkholasereshte"),
                                   QStringLiteral("frxkholasekol")};
    // With kind 7 the index clamps to 4 and the name is frxkholasekol; with -1 it clamps to 0.
    // Financial with ContractorOnly gives frxmaliP.
    return kinds[qBound(0, kind, int(kinds.size()) - 1)] + (party == ContractorOnly ? QStringLiteral("P") : QString());
}

QList<CustomReportChoice::Request> CustomReportChoice::requests(qint64 currentStatement, const Place &currentPlace,
                                                               const QList<Place> &allPlaces) const
{
    const TReps::Statements which = statements == AllStatements ? TReps::Statements::All : TReps::Statements::Current;
    const auto forPlace = [&](const Place &p) {
        return Request{TReps::filterFor(which, currentStatement, p.id), p.name};
    };
    // One request with no place id and an empty name covers all places. Separate places with an
    // empty allPlaces gives an empty list. CurrentPlace and any unknown value fall to the current
    // place.
    switch (places) {
    case AllPlacesTogether:
        return {Request{TReps::filterFor(which, currentStatement, std::nullopt), {}}};
    case EachPlaceSeparately: {
        QList<Request> all;
        for (const Place &p : allPlaces)
            all << forPlace(p);
        return all;
    }
    default:
        return {forPlace(currentPlace)};
    }
}
