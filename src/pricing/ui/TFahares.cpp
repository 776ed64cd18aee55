/*
 * Builds the price-list browser dialog. Lists and chapters are on the left, and the items with
 * their analysis and transport tabs are on the right, together with a star filter box, choose and
 * cancel buttons and a menu for star and user items. The data and filtering live in the
 * PriceListBrowser member; this widget only passes user actions to it inside DbGuard. An event
 * filter turns only releases of the mouse or keys in the list and chapter grids into filtering.
 * Other windows call GetItem, which runs exec and returns res; res is cleared on each show and set
 * only by the choose button.
 */
#include "pricing/ui/TFahares.h"

#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/ui/TFItemDelkhah.h"
#include "util/Prompter.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace {

DBGrid *grid(const QString &name, Dataset *dataset, QWidget *parent)
{
    auto *g = new DBGrid(parent);
    g->setObjectName(name);
    g->setDataset(dataset);
    // All grids here are read-only and select one whole row, so a click always picks a single
    // list, chapter or item.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFahares::TFahares(TMDM &mdm, ProjectSession &session, QWidget *parent)
    : QDialog(parent), m_mdm(mdm), m_session(session), m_browser(mdm, session)
{
    // This object name is what TFProjSettings::takeItemFromPriceList searches for among the main
    // window's children.
    setObjectName(QStringLiteral("TFahares"));
    setWindowTitle(QStringLiteral("فهارس بها"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    nameFields();

    auto *body = new QHBoxLayout;
    body->addWidget(listsPanel());
    body->addWidget(itemsPanel(), 1);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(ItemFilter::choiceCaptions());
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The box position is cast straight to StarChoice, so the order of choiceCaptions is taken as
    // the enum order. qMax guards the -1 that QComboBox reports when it has no current item.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        DbGuard::run([this, index] { m_browser.setStarChoice(StarChoice(qMax(0, index))); });
    });
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("انتخاب"), this);
    BitBtn2 = button(QStringLiteral("BitBtn2"), QStringLiteral("انصراف"), this);
    // res is set before accept so that GetItem, returning from exec, sees the choice.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        res = true;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        res = false;
        reject();
    });
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    bottom->addStretch();
    bottom->addWidget(ComboBox1);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(buildMenu());
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    resize(1100, 680);
}

void TFahares::nameFields()
{
    Dataset *items = m_mdm.ATQPL;
    items->setCaption(QStringLiteral("MasterItem"), QStringLiteral("شماره آيتم"));
    items->setCaption(QStringLiteral("UnitName"), QStringLiteral("واحد"));
    items->setCaption(QStringLiteral("phi"), QStringLiteral("في"));
    items->setCaption(QStringLiteral("Desc"), QStringLiteral("شرح آيتم"));
    items->setDisplayFormat(QStringLiteral("phi"), QStringLiteral("#,##0"));
    m_mdm.ATChapters->setCaption(QStringLiteral("ChapterNo"), QStringLiteral("شماره فصل"));
    m_mdm.ATChapters->setCaption(QStringLiteral("ChapterName"), QStringLiteral("نام فصل"));
    // Both list datasets get the same captions, since the settings dialog shows the same fields
    // from them.
    for (Dataset *lists : {static_cast<Dataset *>(m_mdm.ATFahares), static_cast<Dataset *>(m_mdm.ATFaharesProj)}) {
        lists->setCaption(QStringLiteral("Name"), QStringLiteral("رشته"));
        lists->setCaption(QStringLiteral("Code"), QStringLiteral("کد"));
    }
    // The published analysis and transport data are read only here.
    const QList<QPair<const char *, const char *>> analysis{
        {"Name", "گروه"}, {"Coef", "ضريب"}, {"Percent", "درصد"}, {"Qty", "مقدار"},
        {"Res.Desc", "شرح منبع"}, {"Res.phi", "بهاي منبع"}, {"PriceList.Desc", "شرح آيتم"},
        {"PriceList.phi", "بهاي آيتم"}, {"UnitName", "واحد"}};
    for (const auto &[field, caption] : analysis)
        m_mdm.ATQRes->setCaption(QString::fromLatin1(field), QString::fromUtf8(caption));
    const QList<QPair<const char *, const char *>> transport{
        {"Item", "آيتم"}, {"Name", "مصالح"}, {"Unit", "واحد"}};
    for (const auto &[field, caption] : transport)
        m_mdm.ATQHaml->setCaption(QString::fromLatin1(field), QString::fromUtf8(caption));
}

QMenuBar *TFahares::buildMenu()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *star = bar->addMenu(QStringLiteral("ستاره دار ها"));
    star->addAction(QStringLiteral("افزودن آیتم ستاره دار به فصل جاری"), this, [this] {
        bool added = false;
        DbGuard::run([&] { added = m_browser.addStarItemToChapter(); });
        // The star window opens only when the browser reports that it added or priced an item.
        if (added)
            showStarWindow();
    });
    star->addAction(QStringLiteral("قیمت دهی به آیتم جاری ستاره دار قیمت جدید"), this, [this] {
        bool added = false;
        DbGuard::run([&] { added = m_browser.priceCurrentStarItem(); });
        if (added)
            showStarWindow();
    });
    star->addAction(QStringLiteral("مدیریت ستاره دار ها"), this, [this] {
        // The manage command opens the window only when m_session.CheckIsCloseProj() returns
        // false.
        if (!m_session.CheckIsCloseProj())
            showStarWindow();
    });
    QMenu *user = bar->addMenu(QStringLiteral("فهارس دلخواه"));
    user->addAction(QStringLiteral("آیتم جدید"), this, [this] { newUserItem(); });
    user->addAction(QStringLiteral("حذف آیتم منتخب"), this, [this] { DbGuard::run([this] { m_browser.deleteUserItem(); }); });
    return bar;
}

QWidget *TFahares::listsPanel()
{
    auto *panel = new QWidget(this);
    PageControl1 = new QTabWidget(panel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    DBGridProjLists = grid(QStringLiteral("DBGridProjLists"), m_mdm.ATFaharesProj, PageControl1);
    new GridColumns(DBGridProjLists, {QStringLiteral("Name"), QStringLiteral("Code")});
    DBGridAllLists = grid(QStringLiteral("DBGridAllLists"), m_mdm.ATFahares, PageControl1);
    new GridColumns(DBGridAllLists, {QStringLiteral("Name"), QStringLiteral("Code")});
    PageControl1->addTab(DBGridProjLists, QStringLiteral("فهارس پرژه"));
    PageControl1->addTab(DBGridAllLists, QStringLiteral("کل فهارس"));
    // Changing the tab alone filters nothing: the next choice in a grid does.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // The all-lists tab is the second one added, index 1; any other index selects the project
        // lists.
        m_browser.setTab(index == 1 ? PriceListBrowser::ListTab::AllLists : PriceListBrowser::ListTab::ProjectLists);
    });

    DBGridChapters = grid(QStringLiteral("DBGridChapters"), m_mdm.ATChapters, panel);
    new GridColumns(DBGridChapters, {QStringLiteral("ChapterNo"), QStringLiteral("ChapterName")});
    // Only the three selector grids are watched; the items, analysis and transport grids never
    // trigger filtering.
    for (DBGrid *g : {DBGridProjLists, DBGridAllLists, DBGridChapters})
        watchUserChoice(g);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1, 2);
    layout->addWidget(DBGridChapters, 3);
    panel->setFixedWidth(300);
    return panel;
}

QWidget *TFahares::itemsPanel()
{
    auto *panel = new QWidget(this);
    DBGridItems = grid(QStringLiteral("DBGridItems"), m_mdm.ATQPL, panel);
    new GridColumns(DBGridItems, {QStringLiteral("MasterItem"), QStringLiteral("UnitName"), QStringLiteral("phi"),
                                  QStringLiteral("Desc")});
    // Long descriptions read in full, over as many lines as they take.
    DBGridItems->setWordWrap(true);
    // Rows grow to fit their wrapped description text.
    DBGridItems->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A click on the unit price of an item asks for its new price.
    connect(DBGridItems, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // The column is looked up by field name, so only a click in the phi column asks for a new
        // price, wherever that column sits.
        if (index.column() == m_mdm.ATQPL->columnOfField(QStringLiteral("phi")))
            DbGuard::run([this] { m_browser.changeUnitPrice(); });
    });

    PageControl2 = new QTabWidget(panel);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    DBGridAnalysis = grid(QStringLiteral("DBGridAnalysis"), m_mdm.ATQRes, PageControl2);
    new GridColumns(DBGridAnalysis, {QStringLiteral("Name"), QStringLiteral("Coef"), QStringLiteral("Percent"),
                                     QStringLiteral("Qty"), QStringLiteral("Res.Desc"), QStringLiteral("Res.phi"),
                                     QStringLiteral("PriceList.Desc"), QStringLiteral("PriceList.phi"),
                                     QStringLiteral("UnitName")});
    DBGridHaml = grid(QStringLiteral("DBGridHaml"), m_mdm.ATQHaml, PageControl2);
    new GridColumns(DBGridHaml, {QStringLiteral("Item"), QStringLiteral("Name"), QStringLiteral("Unit"),
                                 QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4")});
    PageControl2->addTab(DBGridAnalysis, QStringLiteral("آناليز"));
    PageControl2->addTab(DBGridHaml, QStringLiteral("حمل"));

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGridItems, 3);
    layout->addWidget(PageControl2, 2);
    return panel;
}

// Only what the user does in a list or chapter grid filters the items: the shared lists
// also move under other windows, and those moves must leave the items view alone.
void TFahares::watchUserChoice(DBGrid *g)
{
    // Mouse events reach the viewport of a scrolling view while key events reach the view itself,
    // so both need the filter.
    g->viewport()->installEventFilter(this);
    g->installEventFilter(this);
}

bool TFahares::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease) {
        // The watched object may be a grid or its viewport; both are mapped to the grid they
        // belong to.
        QObject *g = watched == DBGridChapters || watched == DBGridChapters->viewport() ? DBGridChapters
                     : watched == DBGridProjLists || watched == DBGridProjLists->viewport() ? DBGridProjLists
                     : watched == DBGridAllLists || watched == DBGridAllLists->viewport() ? DBGridAllLists
                                                                                          : nullptr;
        // On release the grid has already handled the press that moved its current row, so the
        // browser filters by the newly chosen chapter or list.
        if (g == DBGridChapters)
            DbGuard::run([this] { m_browser.chapterChosen(); });
        else if (g)
            DbGuard::run([this] { m_browser.listChosen(); });
    }
    // The event is never consumed, so the grid still handles every click and key itself.
    return QDialog::eventFilter(watched, event);
}

void TFahares::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Cleared on every opening so that a choice from an earlier session does not leak into this
    // one.
    res = false;
    // Without a project there are no project lists: the year's lists are shown instead.
    if (!m_mdm.ATFaharesProj->isActive())
        PageControl1->setCurrentIndex(1);
    DbGuard::run([this] { m_browser.shown(); });
}

bool TFahares::GetItem(qint64 currentItem)
{
    Q_UNUSED(currentItem)
    if (isVisible()) {
        // Already open further down: it cannot be opened a second time on top of itself.
        raise();
        activateWindow();
        Prompter::instance().message(QStringLiteral("پنجره فهارس هم اکنون باز است. آن را ببنديد و دوباره انتخاب کنيد."));
        return false;
    }
    // exec blocks until the window closes. Escape or the close box leaves res false, since only
    // the choose button sets it.
    exec();
    return res;
}

void TFahares::setStarChoice(int choice)
{
    // The index is clamped into the box's range; for example, a choice of 7 with three entries
    // selects index 2.
    ComboBox1->setCurrentIndex(qBound(0, choice, ComboBox1->count() - 1));
    // The same choice again still applies the filter, as choosing it in the box does.
    DbGuard::run([this] { m_browser.setStarChoice(StarChoice(ComboBox1->currentIndex())); });
}

void TFahares::showStarWindow()
{
    // Nothing happens until setStarWindow has been called.
    if (!m_star)
        return;
    m_star->show();
    // The browser is usually modal; the star items window opened from it stays usable
    // beside it, as a window that belongs to it.
    if (QWindow *w = m_star->windowHandle())
        w->setTransientParent(windowHandle());
    m_star->raise();
    m_star->activateWindow();
}

void TFahares::newUserItem()
{
    bool begun = false;
    DbGuard::run([&] { begun = m_browser.beginNewUserItem(); });
    if (!begun)
        return;
    // Without a new-item window the editing that beginNewUserItem started on ATPL is cancelled, so
    // it is not left open.
    if (!m_newItem) {
        m_mdm.ATPL->cancel();
        return;
    }
    // The window is given a callback that saves through the browser and reports success. If
    // editNewItem returns false, the new item is finished without saving.
    if (!m_newItem->editNewItem([this] {
            bool saved = false;
            DbGuard::run([&] { saved = m_browser.finishNewUserItem(true); });
            return saved;
        }))
        DbGuard::run([this] { m_browser.finishNewUserItem(false); });
}
