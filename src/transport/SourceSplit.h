#pragma once

#include <QString>

class Dataset;
class TMDM;

// How each material's total is carried from its sources: the user's split is trimmed
// where it exceeds the total and completed by one more source where it falls short.
class SourceSplit
{
public:
    explicit SourceSplit(TMDM &mdm);

    // The road type the grid offers first; a source saved without one gets it.
    static QString asphalt();
    static QString dirt();

    // The before-save step of a source row.
    static bool beforePost(Dataset &source);

    // For every material in table order: its sources, in table order, are cut so that
    // they add up to no more than the total; a shortfall becomes a new source of the
    // remainder with an empty name and distance.
    void rebuild();

private:
    TMDM &m_mdm;
};
