/*
 * Shows two pages: the project's resources, which can be edited, and the resources the price list
 * publishes, which are read-only. A category tab bar above them narrows the project list through
 * ProjectResources::showCategory. Each grid comes from a local helper that also records a
 * GridColumns for it, and every one of these is applied again when the window is shown. Database
 * work started by a button runs through DbGuard. Choosing a row posts any edit still pending,
 * stores its code in ResCode and ends with 1. A new resource is an appended row that TFNewResItem
 * either keeps or cancels.
 */
#include "analysis/ui/TFResources.h"

#include "util/ui/SiblingWindow.h"
#include "analysis/ui/TFNewResItem.h"
#include "data/TMDM.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"
#include "util/ui/NamedButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Records the grid's GridColumns in the caller's list so that showEvent can apply it again. The
// second field list given to GridColumns holds all the fields of a read-only grid, but only PRCode
// and Category for an editable one.
DBGrid *grid(const char *name, Dataset *rows, const QStringList &fields, QWidget *parent, bool readOnly,
             QList<GridColumns *> &columnsOfGrids)
{
    auto *g = new DBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataset(rows);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (readOnly)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    columnsOfGrids << new GridColumns(
        g, fields, readOnly ? fields : QStringList{QStringLiteral("PRCode"), QStringLiteral("Category")});
    return g;
}

} // namespace

TFResources::TFResources(TMDM &mdm, QWidget *parent) : QDialog(parent), m_mdm(mdm), m_resources(mdm)
{
    setObjectName(QStringLiteral("TFResources"));
    setWindowTitle(QStringLiteral("منابع پروژه"));
    setLayoutDirection(Qt::RightToLeft);
    resize(760, 520);

    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    for (const QString &category : {QStringLiteral("نيروي انساني"), QStringLiteral("ماشين آلات و ابزار"), QStringLiteral("مصالح"),
                                    QStringLiteral("حمل")})
        TabSet1->addTab(category);
    // Every category is shown until a tab is chosen, even the one that looks current.
    const auto showTab = [this](int index) {
        // Tab indexes start at 0 and categories at 1, so the first tab shows category 1.
        // tabBarClicked sends -1 for a click on the bar away from any tab, and that click is
        // ignored.
        if (index >= 0)
            DbGuard::run([&] { m_resources.showCategory(index + 1); });
    };
    // Both signals are needed. Clicking the tab that is already current sends only tabBarClicked,
    // so without it that category could never be picked. Clicking another tab sends both signals,
    // so showCategory runs twice for it.
    connect(TabSet1, &QTabBar::tabBarClicked, this, showTab);
    connect(TabSet1, &QTabBar::currentChanged, this, showTab);

    const QList<QPair<QString, QString>> projectCaptions{
        {QStringLiteral("PRCode"), QStringLiteral("کد")}, {QStringLiteral("ResDesc"), QStringLiteral("نام")},
        {QStringLiteral("UnitName"), QStringLiteral("واحد")}, {QStringLiteral("phiP"), QStringLiteral("في")},
        {QStringLiteral("Category"), QStringLiteral("گروه")}};
    // The captions are set on the datasets, not on the grids, so a grid shows them under the
    // fields it lists.
    for (const auto &[field, caption] : projectCaptions)
        mdm.ATProjRes->setCaption(field, caption);
    const QList<QPair<QString, QString>> publishedCaptions{
        {QStringLiteral("Name"), QStringLiteral("گروه")}, {QStringLiteral("Desc"), QStringLiteral("شرح")},
        {QStringLiteral("UnitName"), QStringLiteral("واحد")}, {QStringLiteral("phi"), QStringLiteral("بها")},
        {QStringLiteral("Category"), QStringLiteral("کد گروه")}, {QStringLiteral("Code"), QStringLiteral("کد")}};
    for (const auto &[field, caption] : publishedCaptions)
        mdm.ATQJustRes->setCaption(field, caption);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Project prices are typed in the grid; codes and categories are the program's.
    auto *projectPage = new QWidget;
    DBGrid1 = grid("DBGrid1", mdm.ATProjRes,
                   {QStringLiteral("PRCode"), QStringLiteral("Category"), QStringLiteral("phiP"), QStringLiteral("UnitName"),
                    QStringLiteral("ResDesc")},
                   projectPage, false, m_columns);
    // The text goes to applyCoefficient as typed, and it parses the value there. The field starts
    // at 1.
    Edit1 = new QLineEdit(QStringLiteral("1"), projectPage);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(fontMetrics().averageCharWidth() * 10);
    Button1 = namedButton("Button1", QStringLiteral("اعمال ضريب"), projectPage);
    Button2 = namedButton("Button2", QStringLiteral("منبع جديد"), projectPage);
    DbGuard::onClick(Button1, [this] { m_resources.applyCoefficient(Edit1->text()); });
    DbGuard::onClick(Button2, [this] { newResource(); });
    auto *projectButtons = new QHBoxLayout;
    projectButtons->addWidget(Button1);
    projectButtons->addWidget(Edit1);
    projectButtons->addStretch();
    projectButtons->addWidget(Button2);
    auto *projectLayout = new QVBoxLayout(projectPage);
    projectLayout->addWidget(DBGrid1, 1);
    projectLayout->addLayout(projectButtons);
    PageControl1->addTab(projectPage, QStringLiteral("منابع پروژه"));

    auto *publishedPage = new QWidget;
    // Passing true makes this grid ignore edits, and GridColumns gets all six of its fields as the
    // second list.
    DBGrid2 = grid("DBGrid2", mdm.ATQJustRes,
                   {QStringLiteral("Code"), QStringLiteral("Category"), QStringLiteral("Name"), QStringLiteral("phi"),
                    QStringLiteral("UnitName"), QStringLiteral("Desc")},
                   publishedPage, true, m_columns);
    auto *publishedLayout = new QVBoxLayout(publishedPage);
    publishedLayout->addWidget(DBGrid2);
    PageControl1->addTab(publishedPage, QStringLiteral("کل منابع "));

    Button3 = namedButton("Button3", QStringLiteral("انصراف"), this);
    Button4 = namedButton("Button4", QStringLiteral("انتخاب"), this);
    // Cancel gives a result of 0 and leaves ResCode as it was.
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    DbGuard::onClick(Button4, [this] { choose(); });
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button4);
    bottom->addWidget(Button3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabSet1);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);
}

// Opens the project resource dataset if it is closed, then appends an empty row and shows
// TFNewResItem over it. If the entry window cannot be had, or it does not return 1, the append is
// cancelled. If saving fails and the row is still being edited, the row is cancelled so that no
// half-made row stays behind.
void TFResources::newResource()
{
    TableDataset &res = *m_mdm.ATProjRes;
    if (!res.isActive())
        res.open();
    res.append();
    auto *entry = siblingWindow<TFNewResItem>(this, "TFNewResItem");
    if (!entry || entry->exec() != 1) {
        res.cancel();
        return;
    }
    if (!m_resources.saveNewResource() && res.isEditing())
        res.cancel();
}

void TFResources::choose()
{
    // Page 0 is the project page and any other page is the published one. This choice and the
    // field read below both depend on the order in which the pages were added.
    Dataset *rows = PageControl1->currentIndex() == 0 ? static_cast<Dataset *>(m_mdm.ATProjRes)
                                                       : static_cast<Dataset *>(m_mdm.ATQJustRes);
    // With no current row nothing is chosen, and the dialog stays open.
    if (!rows->isActive() || rows->currentIndex() < 0)
        return;
    // An edit that cannot be posted stops the choice, and the dialog stays open on that row.
    if (rows->isEditing() && rows->post() != Dataset::PostResult::Posted)
        return;
    // A project row gives its PRCode and a published row gives its Code. Both are read as integers
    // into ResCode.
    ResCode = rows->asInt(PageControl1->currentIndex() == 0 ? QStringLiteral("PRCode") : QStringLiteral("Code"));
    done(1);
}

void TFResources::showEvent(QShowEvent *event)
{
    // The base handler runs first, so the window has its size before the columns are measured.
    QDialog::showEvent(event);
    // Rows read while the window was hidden are measured now that it has a size.
    for (GridColumns *columns : m_columns)
        columns->apply();
}
