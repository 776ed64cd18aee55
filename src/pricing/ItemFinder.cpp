/*
 * Keeps the job tree of the current template in the static database, along with the items attached
 * to jobs. The constructor fixes the job order and wires lookups and a save check onto the job
 * items. jobs() reads the ordered rows, and JobTree and JobPlacement turn them into a tree or a
 * new position. The edit methods write through the job dataset or straight through the static
 * connection, then refresh it. All datasets and the connection come from the shared data module,
 * whose reference is the finder's only state.
 */
#include "pricing/ItemFinder.h"

#include "pricing/JobPlacement.h"

#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/uAdo.h"
#include "util/ufile.h"

const QString ItemFinder::ChooseTemplate = QStringLiteral("ابتدا يک پروژه را انتخاب کنيد.");
const QString ItemFinder::ChooseJob = QStringLiteral("ابتدا يک کار را در درخت انتخاب کنيد.");
const QString ItemFinder::NameJob = QStringLiteral("نام کار را در کادر بنويسيد.");

ItemFinder::ItemFinder(TMDM &mdm) : m_mdm(mdm)
{
    // Tartib is what orders a template's jobs; ties keep the order they were made in.
    m_mdm.ATJob->setOrder(QStringLiteral("Tartib;ID"));

    Dataset *items = m_mdm.ATJobItem;
    // Description, unit and price of each job item are looked up in ATQPLAll by MasterItem, the
    // same key checkJobItem searches.
    items->addLookupField(QStringLiteral("Desc"), FieldKind::Memo, QStringLiteral("MasterItem"), m_mdm.ATQPLAll,
                          QStringLiteral("MasterItem"), QStringLiteral("Desc"));
    items->addLookupField(QStringLiteral("UnitName"), FieldKind::Text, QStringLiteral("MasterItem"), m_mdm.ATQPLAll,
                          QStringLiteral("MasterItem"), QStringLiteral("UnitName"));
    items->addLookupField(QStringLiteral("phi"), FieldKind::Money, QStringLiteral("MasterItem"), m_mdm.ATQPLAll,
                          QStringLiteral("MasterItem"), QStringLiteral("phi"));
    items->setDisplayFormat(QStringLiteral("phi"), QStringLiteral("#,###"));
    // The hook captures this finder, so every save of a job item runs checkJobItem; a false return
    // stops the save.
    items->setBeforePost([this](Dataset &rows) { return checkJobItem(rows); });
}

void ItemFinder::ensureOpen()
{
    // Connects only once: if a project already opened the connection, its tables are left as they
    // are.
    if (m_mdm.ADOConnectionStatic->isOpen())
        return;
    uAdo::ConnectToDbAccess(m_mdm.ADOConnectionStatic, ufile::progPath(QStringLiteral("DB/Static.mdb")));
    uAdo::ActiveTables(m_mdm.ADOConnectionStatic, &m_mdm, true);
}

bool ItemFinder::isOpen() const
{
    // Both are needed: an open connection whose job table is not yet active still counts as
    // closed.
    return m_mdm.ADOConnectionStatic->isOpen() && m_mdm.ATJob->isActive();
}

QVector<JobRow> ItemFinder::jobs() const
{
    QVector<JobRow> rows;
    const Dataset *job = m_mdm.ATJob;
    // An inactive job table gives an empty list, and so an empty tree.
    if (!job->isActive())
        return rows;
    rows.reserve(job->recordCount());
    for (int r = 0; r < job->recordCount(); ++r)
        rows.append(JobRow{Dataset::toInt(job->valueAt(r, QStringLiteral("ID"))),
                           job->valueAt(r, QStringLiteral("Name")).toString(),
                           static_cast<int>(Dataset::toInt(job->valueAt(r, QStringLiteral("IndentNum")))),
                           Dataset::toDouble(job->valueAt(r, QStringLiteral("Tartib")))});
    return rows;
}

JobTree ItemFinder::jobsToTree()
{
    Dataset *job = m_mdm.ATJob;
    if (!job->isActive())
        return {};
    // An edit still in progress is saved first; if it cannot be saved, no tree is built rather
    // than one that ignores it.
    if (job->isEditing() && job->post() != Dataset::PostResult::Posted)
        return {};
    // A Tartib or level typed in the jobs grid counts: the rows are read again in order.
    job->refresh();
    const JobTree tree = JobTree::build(jobs());
    if (tree.size() == 0)
        return tree;

    bool changed = false;
    DbConnection *c = m_mdm.ADOConnectionStatic;
    c->bulk([&] {
        for (int node = 0; node < tree.size(); ++node) {
            const qint64 id = tree.nodes()[node].jobId;
            // rowOfJob gives -1 for a job missing from the refreshed rows; the update below then
            // runs anyway by ID.
            const int row = rowOfJob(id);
            // A job whose NodeAddr is empty or differs gets written; one already holding its
            // position is skipped, so an unchanged tree writes nothing.
            if (row >= 0 && !job->valueAt(row, QStringLiteral("NodeAddr")).isNull()
                && Dataset::toInt(job->valueAt(row, QStringLiteral("NodeAddr"))) == node)
                continue;
            // Written straight through the connection rather than the dataset, so the dataset is
            // out of date until the refresh below.
            c->exec(QStringLiteral("UPDATE Job SET NodeAddr = ? WHERE ID = ?"), {node, id});
            changed = true;
        }
    });
    // Refreshed only when some row was written, so the grid shows the new NodeAddr values.
    if (changed)
        job->refresh();
    return tree;
}

bool ItemFinder::chooseJob(qint64 jobId)
{
    return m_mdm.ATJob->isActive() && m_mdm.ATJob->locate(QStringLiteral("ID"), jobId);
}

qint64 ItemFinder::addJob(qint64 selectedJobId, const QString &name, bool below)
{
    if (!haveTemplate()) {
        Prompter::instance().message(ChooseTemplate);
        return 0;
    }
    if (name.trimmed().isEmpty()) {
        Prompter::instance().message(NameJob);
        return 0;
    }
    const QVector<JobRow> rows = jobs();
    int selected = -1;
    // Finds the row of the selected job; stays -1 when the ID is 0 or not among the rows.
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].id == selectedJobId)
            selected = r;
    // An empty template takes its first job at the top; otherwise the new job needs a
    // place in the tree.
    if (selected < 0 && (!rows.isEmpty() || below)) {
        Prompter::instance().message(ChooseJob);
        return 0;
    }
    // With selected -1, which reaches here only for an empty template adding beside, the placement
    // is level 1, Tartib 1.
    const JobPlacement place = JobPlacement::place(rows, selected, below);

    Dataset *job = m_mdm.ATJob;
    job->append();
    // Named outright: a template saved a moment ago may not yet have passed its ID on.
    job->setValue(QStringLiteral("ProjectId"), QString::number(m_mdm.ATProject->rowId()));
    job->setValue(QStringLiteral("Tartib"), place.tartib);
    job->setValue(QStringLiteral("Name"), name);
    job->setValue(QStringLiteral("IndentNum"), place.indentNum);
    // On a refused save the appended row is cancelled so it does not stay pending in the dataset.
    if (job->post() != Dataset::PostResult::Posted) {
        job->cancel();
        return 0;
    }
    // The ID is taken while the new row is still current; after the refresh chooseJob finds it
    // again by that ID.
    const qint64 id = job->asInt(QStringLiteral("ID"));
    // Read again so the new job stands in its Tartib place among the others.
    job->refresh();
    chooseJob(id);
    return id;
}

bool ItemFinder::deleteJob(qint64 jobId)
{
    const JobTree tree = JobTree::build(jobs());
    const int node = tree.nodeOf(jobId);
    // A job outside the current template, or ID 0, has no node.
    if (node < 0) {
        Prompter::instance().message(ChooseJob);
        return false;
    }
    // The jobs under the node go with it: left behind, they would hang under another
    // job the next time the tree is built. The lists are shared by every project, so
    // the user is told what goes before anything does.
    DbConnection *c = m_mdm.ADOConnectionStatic;
    const QVector<int> branch = tree.subtree(node);
    qint64 items = 0;
    // Counts the items of every job in the branch; the count serves only the question below.
    for (int n : branch)
        items += c->scalar(QStringLiteral("SELECT count(*) FROM JobItems WHERE JobId = ?"), {tree.nodes()[n].jobId})
                     .toLongLong();
    // branch also holds the node itself, so the second number is branch.size() - 1, the jobs under
    // it.
    const QString question =
        QStringLiteral("شغل «%1» با %2 شغل زير مجموعه آن و %3 آيتم فهرست هاي آنها براي همه پروژه ها حذف مي شود. حذف شود؟")
            .arg(tree.nodes()[node].text)
            .arg(branch.size() - 1)
            .arg(items);
    // Only the answer 1 goes on to delete; any other answer leaves everything as it was.
    if (Prompter::instance().showDlg(question, QStringLiteral("انصراف"), QStringLiteral("حذف"), QString(),
                                     QStringLiteral("حذف شغل"), QString())
        != 1)
        return false;
    c->bulk([&] {
        for (int n : branch) {
            const qint64 id = tree.nodes()[n].jobId;
            // Each job's items are deleted before the job itself.
            c->exec(QStringLiteral("DELETE FROM JobItems WHERE JobId = ?"), {id});
            c->exec(QStringLiteral("DELETE FROM Job WHERE ID = ?"), {id});
        }
    });
    // The deletes bypass the dataset, so it is read again to drop the removed rows.
    m_mdm.ATJob->refresh();
    return true;
}

bool ItemFinder::renameJob(qint64 jobId, const QString &name)
{
    if (name.trimmed().isEmpty()) {
        Prompter::instance().message(NameJob);
        return false;
    }
    // Makes the job the current row, which the setValue below then edits.
    if (!chooseJob(jobId)) {
        Prompter::instance().message(ChooseJob);
        return false;
    }
    Dataset *job = m_mdm.ATJob;
    job->setValue(QStringLiteral("Name"), name);
    // A refused save is cancelled so the edit does not stay pending.
    if (job->post() != Dataset::PostResult::Posted) {
        job->cancel();
        return false;
    }
    return true;
}

bool ItemFinder::checkJobItem(Dataset &items)
{
    const qint64 item = items.asInt(QStringLiteral("MasterItem"));
    Dataset *list = m_mdm.ATQPLAll; // the whole list, whatever the browser shows
    // An item code of 0, a closed list and a code not found all get the same refusal.
    if (item == 0 || !list->isActive() || list->find({QStringLiteral("MasterItem")}, {item}) < 0) {
        Prompter::instance().message(QStringLiteral("آیتم در فهارس موجود نیست"));
        return false;
    }
    return true;
}

bool ItemFinder::haveTemplate() const
{
    const Dataset *templates = m_mdm.ATProject;
    // A template counts only when saved (non-zero rowId), not being edited, and current in an
    // active table with the static lists open.
    return isOpen() && templates->isActive() && templates->currentIndex() >= 0 && !templates->isEditing()
           && templates->rowId() != 0;
}

int ItemFinder::rowOfJob(qint64 jobId) const
{
    // find gives -1 when no row has that ID.
    return m_mdm.ATJob->find({QStringLiteral("ID")}, {jobId});
}
