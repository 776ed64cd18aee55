#pragma once

#include <QString>
#include <QtGlobal>

class MeasurementEntry;
class TMDM;

// The related items of a measured item (RELS of the year's price list): the user ticks
// the ones that go with it and they are added as measurement rows. Ticks live in the
// price-list file until they are added.
class RelatedItems
{
public:
    explicit RelatedItems(TMDM &mdm);

    static QString filterFor(qint64 item);

    // Lists the related items of item (the query AQ, narrowed to it).
    void showFor(qint64 item);
    // Ticks or clears the related-item row relsId.
    void setTicked(qint64 relsId, bool ticked);

    struct Added
    {
        int rows = 0;         // measurement rows added
        bool stopped = false; // a row was refused; its tick and the later ones stay
    };
    // Adds a measurement row of the current statement and place for every ticked related
    // item of every list, in the order of the ticks, then clears the ticks of the items
    // added. A refused row stops the adding there.
    Added addTicked(MeasurementEntry &entry);

private:
    void reread();

    TMDM &m_mdm;
};
