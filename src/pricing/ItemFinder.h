#pragma once

#include "pricing/JobTree.h"

#include <QString>

class Dataset;
class TMDM;

// The rules of the item finder over the static lists of the main data module: the job
// tree of the current template, adding, deleting and renaming jobs, and the items of the
// current job with their description, unit and price from the year's price list.
//
// The jobs of a template are kept in Tartib order; that order and each job's level make
// the tree, so every change keeps Tartib consistent with the tree it shows.
class ItemFinder
{
public:
    explicit ItemFinder(TMDM &mdm);

    // The static lists are otherwise opened with a project; the finder needs no project,
    // so it opens them itself when nothing has yet.
    void ensureOpen();
    bool isOpen() const;

    // The jobs of the current template, in order.
    QVector<JobRow> jobs() const;
    // Builds the tree of the current template and writes each job's node position into
    // its NodeAddr (only where it changed).
    JobTree jobsToTree();

    // Makes the job current, so the items of the job follow; false when it is not there.
    bool chooseJob(qint64 jobId);
    // Adds a job named name beside (or below) the job selectedJobId (0 when the tree is
    // empty) and makes it current. Returns its ID, or 0 after telling the user why not.
    qint64 addJob(qint64 selectedJobId, const QString &name, bool below);
    // Deletes the job with every job of its branch and their items, as the tree drops
    // the node with its child nodes, once the user agrees to the counts shown. False
    // after telling the user why not, or when the user keeps them.
    bool deleteJob(qint64 jobId);
    // Renames the job, in the tree and in the stored job alike.
    bool renameJob(qint64 jobId, const QString &name);

    // The before-save check of an item attached to a job: the code must be among the
    // items of the open price list.
    bool checkJobItem(Dataset &items);

    static const QString ChooseTemplate;
    static const QString ChooseJob;
    static const QString NameJob;

private:
    bool haveTemplate() const;
    int rowOfJob(qint64 jobId) const;

    TMDM &m_mdm;
};
