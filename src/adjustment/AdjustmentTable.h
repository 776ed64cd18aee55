#pragma once

#include "reports/ReportContent.h"

class TTDM;

// The adjustment table ("جدول شماره 2", template frxTadil) of one statement of the open
// adjustment project: one line per chapter and period of the statement with the amounts,
// the days, the base and period indices and the adjustment, grouped by discipline;
// landscape, with the signatories in the page footer.
class AdjustmentTable
{
public:
    AdjustmentTable() = delete;

    static const QString TemplateName; // "frxTadil"
    // Throws DbError when the adjustment project cannot be read.
    static ReportContent build(TTDM &tdm, qint64 statementId);
    // A general number: the shortest decimal form with up to 15 significant digits.
    static QString general(double v);
};
