#pragma once

#include "pricing/JobTree.h"

// Where a new job goes among the jobs of a template (kept in Tartib order): its level
// and a Tartib that puts it at the end of the chosen branch.
struct JobPlacement
{
    int indentNum = 1;
    double tartib = 1;

    // A job beside jobs[selected] becomes the last child of that job's parent: it goes
    // after the whole branch of the parent. A job below jobs[selected] becomes its last
    // child: it goes after the selected job's own branch. Either way its Tartib lies
    // half-way between the branch's last job and the job that follows the branch; a
    // branch that runs to the end of the template puts the job one after the last.
    // With no jobs at all (selected is -1) the job is the first one at the top.
    static JobPlacement place(const QVector<JobRow> &jobs, int selected, bool below);
};
