#pragma once

#include <QString>
#include <optional>

class TMDM;

// The project parameters the analysis reads: the overhead coefficient of the tables and the
// lump sums of site equipment. Each is read through the data module, so a missing one is
// added and the user asked to fill it in; a value that is not of its form is told to the
// user, naming the parameter and the value, and gives nothing.
class AnalysisParameters
{
public:
    AnalysisParameters() = delete;

    static const QString OverheadName;            // "ZaribBalasari"
    static const QString SiteEquipmentOfOfferName; // "TajhizMaghtu"
    static const QString SiteEquipmentName;        // "TajhizMaghtuForBaravord"

    // ZB: the overhead coefficient, 1.3 when it is 0.
    static std::optional<double> overhead(TMDM &mdm);
    // The lump sum of site equipment of the estimate, in whole rials.
    static std::optional<qint64> siteEquipment(TMDM &mdm);
    // The lump sum of site equipment of the contractor's offer, in whole rials.
    static std::optional<qint64> siteEquipmentOfOffer(TMDM &mdm);
    // Reads the estimate's lump sum only so that a project lacking it is asked for it.
    static void touchSiteEquipment(TMDM &mdm);
};
