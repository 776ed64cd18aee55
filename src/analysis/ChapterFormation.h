#pragma once

#include "analysis/ChapterAnalysis.h"

class TMDM;

// The fifth step of the analysis on the open project: the chapter and discipline
// analysis read from the file, worked, and written back in one transaction. A refused
// operation (a division by zero) is told to the user and leaves the file as it was; so
// does a database error, which is passed on to the command.
class ChapterFormation
{
public:
    explicit ChapterFormation(TMDM &mdm) : m_mdm(mdm) {}

    // The whole step: clear, form, chapters, disciplines, chapters again.
    bool formAll();
    // The four operations one by one, as the chapters window offers them.
    bool clearChapters();
    bool form();
    bool spreadToChapters();
    bool spreadToDisciplines();

    // The analysed items of the project's disciplines with their amounts, in the order
    // of the analysed items view.
    static QList<AnalysedItemAmounts> readItems(TMDM &mdm);
    // The project's disciplines and every stored chapter row.
    static ChapterAnalysis read(TMDM &mdm);

private:
    // Reads, works and, when work says nothing against it, writes; then shows the result.
    bool run(const std::function<std::optional<QString>(ChapterAnalysis &)> &work);
    void write(const ChapterAnalysis &before, const ChapterAnalysis &after);
    void readSiteEquipment();

    TMDM &m_mdm;
};
