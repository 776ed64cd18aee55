#pragma once

#include "util/db/Dataset.h"

#include <QString>
#include <QtGlobal>

class TMDM;

// The rules of the measurement entry window: the rows of one statement and one place,
// new rows with their defaults, saving, confirming the contractor's measures into the
// other two sets, reordering, and the closing step. The window binds widgets and calls
// these; every message goes through the prompter.
class MeasurementEntry
{
public:
    explicit MeasurementEntry(TMDM &mdm);

    // The place and statement the rows are narrowed to.
    qint64 CurPlace = 0;
    qint64 CurSuratNo = 0;

    static QString rowsFilter(qint64 place, qint64 statement);

    // On showing: takes the current statement and the current place and narrows the rows.
    void start();
    // The current place moved. A row still being edited is saved first; when its save is
    // refused the places go back to the row's place and false is returned.
    bool followPlace();

    // A new row of the current statement and place, numbered after every row of the
    // project, with coefficients 0 so that saving gives it the chapter defaults.
    void appendRow();
    // Fills the defaults of a new row that has none yet (a row begun by typing into an
    // empty view); rows that already carry their statement are left alone.
    void fillNewRow();
    qint64 nextRowNumber() const;

    // Saves the row, re-reads the view and stays on it. A refused row stays in editing
    // with what the user typed; a row the database refuses is dropped by the save-error
    // step, which says so.
    Dataset::PostResult saveRow();
    void cancelRow();
    void deleteRow();

    // The item chosen in the price list; the at-site flag is cleared with it.
    void chooseItem(qint64 item);
    // Ticking "at site" takes the at-site coefficient of the item's chapter into Zarib;
    // clearing it sets Zarib back to 0.
    void setAtSite(bool on);
    double atSiteCoefficient(qint64 item) const;
    // The calculator's result as the contractor's quantity. A text that is not a number
    // is refused with a message and QuantityP keeps its value.
    bool putCalculatorResult(const QString &display);

    // Copies the contractor's seven values into the supervisor's and employer's sets,
    // saves and re-reads.
    Dataset::PostResult confirmRow();
    // Confirms every row of the view from the first; stops at a row whose save is refused,
    // which stays in editing. Returns the number of rows confirmed.
    int confirmAll();

    // Swaps the row numbers of the current row and its neighbour above (step -1) or below
    // (step 1); the selection stays on the moved row. At either end nothing changes.
    void moveRow(int step);

    // The closing step: a row still being edited is saved (false when refused, and the
    // window stays), then the priced view is read again so that others see the new rows.
    bool finish();

private:
    Dataset &rows() const;
    void ensureEditing();
    void copyContractorSet();

    TMDM &m_mdm;
    bool m_following = false;
};
