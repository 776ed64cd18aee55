/*
 * Dialog that shows the templates (ATProject), the jobs (ATJob) and the job items (ATJobItem) in
 * grids, beside a tree of jobs built by ItemFinder. The tree and the jobs grid are kept in step
 * both ways. Choosing a node asks the finder to choose its job, and a change of current job
 * selects its node. m_syncing is set while the code itself moves either side, so a change does not
 * echo back. Showing the dialog opens the finder and builds the tree; changing the template
 * rebuilds it; closing saves pending edits first.
 */
#include "pricing/ui/TFItemFinder.h"

#include "data/TMDM.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DBNavigator.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The item data role under which each tree node stores its job ID.
constexpr int JobRole = Qt::UserRole;

// Wraps content in a titled group box with the content stretching and an optional widget under it.
QWidget *titled(const QString &title, QWidget *content, QWidget *below = nullptr)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content, 1);
    if (below)
        layout->addWidget(below);
    return box;
}

} // namespace

TFItemFinder::TFItemFinder(TMDM &mdm, QWidget *parent) : QDialog(parent), m_mdm(mdm), m_finder(mdm)
{
    setObjectName(QStringLiteral("TFItemFinder"));
    setWindowTitle(QStringLiteral("آيتم ياب"));
    setLayoutDirection(Qt::RightToLeft);

    Dataset *templates = mdm.ATProject;
    templates->setCaption(QStringLiteral("Name"), QStringLiteral("پروژه"));
    Dataset *jobs = mdm.ATJob;
    jobs->setCaption(QStringLiteral("Name"), QStringLiteral("کار"));
    jobs->setCaption(QStringLiteral("StartDate"), QStringLiteral("شروع"));
    jobs->setCaption(QStringLiteral("Duration"), QStringLiteral("مدت"));
    jobs->setCaption(QStringLiteral("ResourceId"), QStringLiteral("منبع"));
    jobs->setCaption(QStringLiteral("Percent"), QStringLiteral("درصد"));
    jobs->setCaption(QStringLiteral("IndentNum"), QStringLiteral("سطح"));
    jobs->setCaption(QStringLiteral("Tartib"), QStringLiteral("ترتيب"));
    jobs->setCaption(QStringLiteral("NodeAddr"), QStringLiteral("گره"));
    Dataset *items = mdm.ATJobItem;
    items->setCaption(QStringLiteral("MasterItem"), QStringLiteral("کد آيتم"));
    items->setCaption(QStringLiteral("Desc"), QStringLiteral("شرح"));
    items->setCaption(QStringLiteral("UnitName"), QStringLiteral("واحد"));
    items->setCaption(QStringLiteral("phi"), QStringLiteral("بها"));
    items->setCaption(QStringLiteral("Note"), QStringLiteral("توضيحات"));

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(templates);
    new GridColumns(DBGrid1, {QStringLiteral("Name")});
    // The templates are few: room for three of them without scrolling.
    const int threeRows = DBGrid1->horizontalHeader()->sizeHint().height()
                          + 3 * DBGrid1->verticalHeader()->defaultSectionSize() + 2 * DBGrid1->frameWidth();
    DBGrid1->setFixedHeight(threeRows + 2);
    DBNavigator1 = new DBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setDataset(templates);
    DBNavigatorMakeFarsi(DBNavigator1);

    DBGrid2 = new DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(jobs);
    // The node position is the tree's to write.
    new GridColumns(DBGrid2,
                    {QStringLiteral("Name"), QStringLiteral("StartDate"), QStringLiteral("Duration"),
                     QStringLiteral("ResourceId"), QStringLiteral("Percent"), QStringLiteral("IndentNum"),
                     QStringLiteral("Tartib"), QStringLiteral("NodeAddr")},
                    {QStringLiteral("NodeAddr")});

    DBGrid3 = new DBGrid(this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setDataset(items);
    // An item is attached by its code; what it is comes from the year's price list. The
    // long description goes last, where the room left over is.
    new GridColumns(DBGrid3,
                    {QStringLiteral("MasterItem"), QStringLiteral("UnitName"), QStringLiteral("phi"),
                     QStringLiteral("Note"), QStringLiteral("Desc")},
                    {QStringLiteral("Desc"), QStringLiteral("UnitName"), QStringLiteral("phi")});
    DBNavigator3 = new DBNavigator(this);
    DBNavigator3->setObjectName(QStringLiteral("DBNavigator3"));
    DBNavigator3->setDataset(items);
    DBNavigatorMakeFarsi(DBNavigator3);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView1->header()->setStretchLastSection(false);

    // Rebuilds the tree from the jobs on demand.
    Button1 = new QPushButton(QStringLiteral("Jobs To Tree"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button2 = new QPushButton(QStringLiteral("اضافه در رديف"), GroupBox1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("اضافه در زير رديف"), GroupBox1);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("حذف"), GroupBox1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5 = new QPushButton(QStringLiteral("تغيير نام"), GroupBox1);
    Button5->setObjectName(QStringLiteral("Button5"));
    auto *commands = new QGridLayout(GroupBox1);
    commands->addWidget(Edit1, 0, 0, 1, 2);
    commands->addWidget(Button2, 1, 0);
    commands->addWidget(Button3, 1, 1);
    commands->addWidget(Button4, 2, 0);
    commands->addWidget(Button5, 2, 1);

    // Right to left: the lists on the right, the tree on the left.
    auto *lists = new QVBoxLayout;
    lists->addWidget(titled(QStringLiteral("پروژه"), DBGrid1, DBNavigator1));
    lists->addWidget(DBGrid2, 4);
    lists->addWidget(DBGrid3, 3);
    lists->addWidget(DBNavigator3);

    auto *treeSide = new QVBoxLayout;
    treeSide->addWidget(TreeView1, 1);
    treeSide->addWidget(Button1);
    treeSide->addWidget(GroupBox1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(lists, 5);
    layout->addLayout(treeSide, 2);
    resize(1100, 720);

    // Every button handler runs through DbGuard::onClick, so database errors are dealt with there
    // and not inside the handlers.
    DbGuard::onClick(Button1, [this] { showTree(); });
    DbGuard::onClick(Button2, [this] { addJob(false); });
    DbGuard::onClick(Button3, [this] { addJob(true); });
    DbGuard::onClick(Button4, [this] { deleteJob(); });
    DbGuard::onClick(Button5, [this] { renameJob(); });

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) {
        // Ignored while the code itself changes the tree, and when the current item is cleared, as
        // clear() does.
        if (m_syncing || !node)
            return;
        DbGuard::run([&] { m_finder.chooseJob(jobOf(node)); });
    });
    connect(jobs, &Dataset::currentChanged, this, [this] {
        // Only when the jobs have a current row; otherwise asInt would have no row to read.
        if (!m_syncing && m_mdm.ATJob->currentIndex() >= 0)
            selectNodeOf(m_mdm.ATJob->asInt(QStringLiteral("ID")));
    });
    // Another template, another tree.
    connect(templates, &Dataset::currentChanged, this, [this] {
        // Rebuilt only while visible; a hidden dialog builds its tree on the next show.
        if (!m_syncing && isVisible())
            DbGuard::run([this] { showTree(); });
    });
}

qint64 TFItemFinder::jobOf(const QTreeWidgetItem *node)
{
    // A null node gives 0, and so does a node without data, since an invalid QVariant converts to
    // 0.
    return node ? node->data(0, JobRole).toLongLong() : 0;
}

void TFItemFinder::showEvent(QShowEvent *event)
{
    // The base handler runs first, then the finder is opened and the tree built, with any error
    // handled by DbGuard.
    QDialog::showEvent(event);
    DbGuard::run([this] {
        m_finder.ensureOpen();
        showTree();
    });
}

void TFItemFinder::done(int result)
{
    // Posts in the order items, jobs, templates, and stops trying once one is refused. The dialog
    // closes only when DbGuard ran without error and every pending post succeeded; otherwise
    // QDialog::done is not called and the window stays.
    bool saved = true;
    const bool ran = DbGuard::run([&] {
        for (Dataset *ds : {static_cast<Dataset *>(m_mdm.ATJobItem), static_cast<Dataset *>(m_mdm.ATJob),
                            static_cast<Dataset *>(m_mdm.ATProject)})
            if (saved && ds->isEditing() && ds->post() != Dataset::PostResult::Posted)
                saved = false;
    });
    if (ran && saved)
        QDialog::done(result);
}

void TFItemFinder::showTree()
{
    // The current job is noted before the tree is cleared so it can be chosen again after the
    // rebuild; 0 when the jobs have no current row.
    const qint64 current = m_mdm.ATJob->isActive() && m_mdm.ATJob->currentIndex() >= 0
                               ? m_mdm.ATJob->asInt(QStringLiteral("ID"))
                               : 0;
    // Clearing and filling the tree fire currentItemChanged; the flag keeps those signals from
    // choosing jobs.
    m_syncing = true;
    TreeView1->clear();
    JobTree tree;
    try {
        tree = m_finder.jobsToTree();
    } catch (...) {
        m_syncing = false;
        throw;
    }
    // made maps each node index to its tree item. This relies on a node's parent index being lower
    // than its own. For example, nodes A(-1), B(0), C(1) give A at the top, B under A and C under
    // B.
    QVector<QTreeWidgetItem *> made(tree.size(), nullptr);
    for (int n = 0; n < tree.size(); ++n) {
        const JobTree::Node &node = tree.nodes()[n];
        auto *item = node.parent >= 0 ? new QTreeWidgetItem(made[node.parent]) : new QTreeWidgetItem(TreeView1);
        item->setText(0, node.text);
        item->setData(0, JobRole, node.jobId);
        made[n] = item;
    }
    TreeView1->expandAll();
    m_syncing = false;
    // A value of 0 means no job was current, so nothing is chosen again.
    if (current)
        m_finder.chooseJob(current);
    // Then highlights the node of whichever job is now current.
    if (m_mdm.ATJob->isActive() && m_mdm.ATJob->currentIndex() >= 0)
        selectNodeOf(m_mdm.ATJob->asInt(QStringLiteral("ID")));
}

void TFItemFinder::selectNodeOf(qint64 jobId)
{
    // Walks every node depth-first and stops at the first match; with no match the selection is
    // left as it was.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if (jobOf(*it) == jobId) {
            // Set around setCurrentItem so the tree's signal does not call chooseJob back.
            m_syncing = true;
            TreeView1->setCurrentItem(*it);
            TreeView1->scrollToItem(*it);
            m_syncing = false;
            return;
        }
    }
}

qint64 TFItemFinder::selectedJob() const
{
    return jobOf(TreeView1->currentItem());
}

void TFItemFinder::addJob(bool below)
{
    // The finder returns the new job's ID, or 0 when nothing was added. When below is true the job
    // is added one level under the selected one. On success the tree is rebuilt and the new node
    // selected.
    const qint64 added = m_finder.addJob(selectedJob(), Edit1->text(), below);
    if (added) {
        showTree();
        selectNodeOf(added);
    }
}

void TFItemFinder::deleteJob()
{
    // The tree is rebuilt only when the finder reports a deletion.
    if (m_finder.deleteJob(selectedJob()))
        showTree();
}

void TFItemFinder::renameJob()
{
    QTreeWidgetItem *node = TreeView1->currentItem();
    // Renames the node in place rather than rebuilding the tree. With no current node, jobOf gives
    // 0 and the text is set nowhere.
    if (m_finder.renameJob(jobOf(node), Edit1->text()) && node)
        node->setText(0, Edit1->text());
}
