#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportFilter.h"

class TMDM;

// The transport report (frxHaml): per transported material, every measured row of an item
// that contains it, with the row's quantity, the item's material coefficients and the
// material quantity they give, and the material's total.
class TransportReport
{
public:
    TransportReport() = delete;

    static inline const QString Title = QStringLiteral("حمل");

    // Throws DbError when the project cannot be read.
    static ReportContent build(TMDM &mdm, const ReportFilter &filter);
};
