/*
 * Walks rows already in report order once, opening a new discipline, chapter or item whenever its
 * key changes from the previous row, and keeps pointers to the rows, not copies.
 */
#include "reports/ReportGroups.h"

ReportGroups ReportGroups::of(const QList<ReportRow> &rows)
{
    ReportGroups g;
    const ReportRow *previous = nullptr;
    for (const ReportRow &r : rows) {
        const bool newDiscipline = !previous || previous->disciplineId != r.disciplineId;
        // A change at an outer level opens every inner level, so an equal chapter id under a new
        // discipline still starts a new chapter.
        const bool newChapter = newDiscipline || previous->chapterId != r.chapterId;
        const bool newItem = newChapter || previous->item != r.item;
        if (newDiscipline)
            g.disciplines.append(Discipline{r.disciplineCode, r.disciplineName, {}});
        if (newChapter)
            g.disciplines.last().chapters.append(Chapter{r.chapterName, {}});
        if (newItem)
            g.disciplines.last().chapters.last().items.append(Item{});
        g.disciplines.last().chapters.last().items.last().rows.append(&r);
        previous = &r;
    }
    return g;
}
