#pragma once

#include <QtGlobal>

class TMDM;

// The measurement rows that pay the transport of the materials: one row per source of a
// material and distance band of its transport items, marked as generated.
class TransportRows
{
public:
    explicit TransportRows(TMDM &mdm);

    // Replaces the statement's generated rows, in every place, by new ones in place.
    // Clearing them everywhere keeps a statement from paying the same transport twice
    // when the rows are generated again into another place. Either every row is written
    // or none: when one is refused (its transport item is not in the price list; the
    // refusal tells the user) -1 is returned, when the engine fails the error ends the
    // command, and either way the statement's rows stay as they were. Otherwise returns
    // the number of rows written.
    int generate(qint64 statement, qint64 place);

private:
    TMDM &m_mdm;
};
