#pragma once

#include <QString>
#include <QtGlobal>

class TMDM;

// The four commands of the transport window over the current statement: find the
// material quantities, check the split over sources, generate the transport rows into
// a place, and start again. Every message goes through the prompter; database errors
// end the command as exceptions.
class Transport
{
public:
    // Gives the source rows their before-save step.
    explicit Transport(TMDM &mdm);

    static QString noStatementMessage();
    static QString noPlaceMessage();

    // The statement chosen in the statements view; 0 (and the user told) when none.
    qint64 currentStatement() const;

    void findQuantities();
    void rebuildSplit();
    // Generates into place; false when nothing was written (no statement or place, or a
    // row refused), in which case the measurement rows are as they were.
    bool generate(qint64 place);
    // Deletes every material and, with them, their sources.
    void clear();

private:
    void reread();

    TMDM &m_mdm;
};
