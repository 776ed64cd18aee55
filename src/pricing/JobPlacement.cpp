/*
 * Finds the level and Tartib of a new job by walking forward from the selected row to the end of
 * the branch it joins.
 */
#include "pricing/JobPlacement.h"

JobPlacement JobPlacement::place(const QVector<JobRow> &jobs, int selected, bool below)
{
    // Also the empty-template case, which gets the defaults: level 1, Tartib 1.
    if (selected < 0 || selected >= jobs.size())
        return {};
    const JobRow &chosen = jobs[selected];
    const int level = chosen.indentNum;
    // The branch ends before the first job no deeper than this.
    const int branchEnd = below ? level : level - 1;
    double last = chosen.tartib;
    for (int i = selected + 1; i < jobs.size(); ++i) {
        if (jobs[i].indentNum <= branchEnd)
            return {below ? level + 1 : level, (last + jobs[i].tartib) / 2};
        last = jobs[i].tartib;
    }
    return {below ? level + 1 : level, last + 1};
}
