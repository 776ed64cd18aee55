/*
 * Builds the non-modal star-items dialog from two tabs. The first tab works on mdm.ATStarPL_Phi
 * and the second on mdm.ATStarPL. Each tab has a grid, a navigator, line edits bound to fields, a
 * discipline chooser filled from mdm.ATFahares, and an apply button that calls m_items. Captions
 * are set on the datasets themselves, so every widget showing those datasets shares them. On the
 * prices tab the item is picked through m_browser and not typed. The picked item is handed to
 * m_items only when the browser reports a choice.
 */
#include "pricing/ui/TStar.h"

#include "data/TMDM.h"
#include "pricing/ItemFilter.h"
#include "pricing/ui/TFahares.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DBNavigator.h"
#include "util/ui/DbGuard.h"
#include "util/ui/FieldBinder.h"
#include "util/ui/GridColumns.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Auto-default is turned off because a dialog's auto-default button becomes the default on focus,
// and then Enter typed in a line edit would press it, such as the apply button.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

DBGrid *grid(const QString &name, Dataset *rows, QWidget *parent)
{
    auto *g = new DBGrid(parent);
    g->setObjectName(name);
    g->setDataset(rows);
    // Rows are typed into the fields below the grid, where each value is checked.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click selects the whole row rather than one cell, since cells are not edited in place.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The description, the longest, takes the room left over.
    auto *columns = new GridColumns(
        g, {QStringLiteral("MasterItem"), QStringLiteral("phi"), QStringLiteral("UnitName"), QStringLiteral("ChapterNo"),
            QStringLiteral("FaharesId"), QStringLiteral("FaharesName"), QStringLiteral("IsStarNewItem"),
            QStringLiteral("IsStarPriceItem"), QStringLiteral("ID"), QStringLiteral("Summery"), QStringLiteral("Desc")});
    // Columns are fitted to the rows; a row saved later may be wider than the rows read.
    QObject::connect(rows, &Dataset::posted, columns, &GridColumns::apply);
    return g;
}

// Insert, delete, edit, save and cancel, with their Persian names.
DBNavigator *navigator(const QString &name, Dataset *rows, QWidget *parent)
{
    auto *n = new DBNavigator(parent);
    n->setObjectName(name);
    n->setDataset(rows);
    for (DBNavigator::Button b : {DBNavigator::First, DBNavigator::Prior, DBNavigator::Next, DBNavigator::Last,
                                  DBNavigator::Refresh})
        n->setButtonVisible(b, false);
    DBNavigatorMakeFarsi(n);
    return n;
}

// The binder's pointer is not kept, so nothing here can reach it again. readOnly stops only typing
// into the edit; the field's value still shows for each row.
QLineEdit *edit(const QString &name, Dataset *rows, const QString &field, QWidget *parent, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    new FieldBinder(e, rows, field);
    return e;
}

// The discipline chooser: the year's lists by name, storing the chosen list's code.
QComboBox *disciplineChooser(const QString &name, Dataset *rows, Dataset *lists, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    // The blocker silences the combo's own signals while the index is set from the dataset.
    // Without it, index signals would fire during every refresh. A row counts as present when the
    // dataset is editing, such as a freshly inserted row, or is not empty. findData gives -1 when
    // FaharesId matches no list code, which leaves the combo blank. For example, FaharesId 7 with
    // list codes 3 and 7 selects index 1.
    const auto show = [combo, rows] {
        const QSignalBlocker quiet(combo);
        const bool hasRow = rows->isActive() && (rows->isEditing() || !rows->isEmpty());
        combo->setCurrentIndex(
            hasRow ? combo->findData(QVariant::fromValue<qlonglong>(rows->asInt(QStringLiteral("FaharesId")))) : -1);
        combo->setEnabled(rows->isActive());
    };
    // Item data are stored as qlonglong, the same type show() searches with, so findData compares
    // like with like. The combo is rebuilt from scratch on each list reset and then re-synced to
    // the current row.
    const auto fill = [combo, lists, show] {
        const QSignalBlocker quiet(combo);
        combo->clear();
        if (lists->isActive())
            for (int row = 0; row < lists->recordCount(); ++row)
                combo->addItem(lists->valueAt(row, QStringLiteral("Name")).toString(),
                               QVariant::fromValue<qlonglong>(Dataset::toInt(lists->valueAt(row, QStringLiteral("Code")))));
        show();
    };
    // activated is emitted only by a user's choice, not by the setCurrentIndex calls in show(), so
    // picking writes the chosen code into FaharesId and a refresh never writes back.
    QObject::connect(combo, &QComboBox::activated, combo, [combo, rows](int index) {
        DbGuard::run([&] { rows->setValue(QStringLiteral("FaharesId"), combo->itemData(index)); });
    });
    // The combo is re-synced on a row move, an edit-state change, a changed value, and a full
    // reset. These are the ways the current row's FaharesId can change under it.
    QObject::connect(rows, &Dataset::currentChanged, combo, show);
    QObject::connect(rows, &Dataset::stateChanged, combo, show);
    QObject::connect(rows, &QAbstractItemModel::dataChanged, combo, show);
    QObject::connect(rows, &QAbstractItemModel::modelReset, combo, show);
    // A new set of lists needs new items, not just a new index.
    QObject::connect(lists, &QAbstractItemModel::modelReset, combo, fill);
    // The first fill also runs show(), so the combo starts on the current row's discipline.
    fill();
    return combo;
}

// The first widget takes all spare width and the second keeps its natural size.
QHBoxLayout *row(QWidget *first, QWidget *second)
{
    auto *r = new QHBoxLayout;
    r->addWidget(first, 1);
    r->addWidget(second);
    return r;
}

} // namespace

// m_browser is a QPointer, so it reads as null once the browser is destroyed; pickPricedItem
// relies on that check.
TStar::TStar(TMDM &mdm, TFahares *browser, QWidget *parent)
    : QDialog(parent), m_mdm(mdm), m_items(mdm), m_browser(browser)
{
    setObjectName(QStringLiteral("TStar"));
    setWindowTitle(QStringLiteral("Star"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(false);

    // Both datasets get the same captions, so the two grids title these columns alike.
    for (Dataset *rows : {static_cast<Dataset *>(mdm.ATStarPL_Phi), static_cast<Dataset *>(mdm.ATStarPL)}) {
        rows->setCaption(QStringLiteral("MasterItem"), QStringLiteral("آيتم"));
        rows->setCaption(QStringLiteral("phi"), QStringLiteral("في"));
        rows->setCaption(QStringLiteral("ChapterNo"), QStringLiteral("فصل"));
    }

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(pricesPage(), QStringLiteral("آیتمهای ستاره دار موجود با قیمت جدید"));
    PageControl1->addTab(newItemsPage(), QStringLiteral("آیتم های ستاره دار آیتم جدید"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(900, 560);
}

// Item, discipline index, chapter and unit are read-only here. The item comes from the "..."
// button, and FaharesId is written by the chooser rather than typed.
QWidget *TStar::pricesPage()
{
    auto *page = new QWidget;
    Dataset *rows = m_mdm.ATStarPL_Phi;
    DBGrid1 = grid(QStringLiteral("DBGrid1"), rows, page);
    DBNavigator1 = navigator(QStringLiteral("DBNavigator1"), rows, page);
    DBLookupComboBox1 = disciplineChooser(QStringLiteral("DBLookupComboBox1"), rows, m_mdm.ATFahares, page);
    Button17 = button(QStringLiteral("Button17"), QStringLiteral("..."), page);
    DbGuard::onClick(Button17, [this] { pickPricedItem(); });
    Button21 = button(QStringLiteral("Button21"), QStringLiteral("اعمال و اتمام تغييرات"), page);
    // The apply button hands the page's rows to m_items.applyNewPrices.
    DbGuard::onClick(Button21, [this] { m_items.applyNewPrices(); });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("آيتم"), row(edit(QStringLiteral("DBEdit1"), rows, QStringLiteral("MasterItem"), page, true), Button17));
    form->addRow(QStringLiteral("شرح"), edit(QStringLiteral("DBEdit2"), rows, QStringLiteral("Desc"), page));
    form->addRow(QStringLiteral("في"), edit(QStringLiteral("DBEdit3"), rows, QStringLiteral("phi"), page));
    form->addRow(QStringLiteral("اندکس فهارس"), edit(QStringLiteral("DBEdit4"), rows, QStringLiteral("FaharesId"), page, true));
    form->addRow(QStringLiteral("شماره فصل"), edit(QStringLiteral("DBEdit5"), rows, QStringLiteral("ChapterNo"), page, true));
    form->addRow(QStringLiteral("رشته"), DBLookupComboBox1);
    form->addRow(QStringLiteral("واحد"), edit(QStringLiteral("DBEdit6"), rows, QStringLiteral("UnitName"), page, true));

    auto *apply = new QHBoxLayout;
    apply->addWidget(Button21);
    apply->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(DBNavigator1, 0, Qt::AlignLeading);
    layout->addLayout(form);
    layout->addLayout(apply);
    return page;
}

// Unlike the prices page, every field here is typed in and there is no pick button; only the
// discipline goes through the chooser.
QWidget *TStar::newItemsPage()
{
    auto *page = new QWidget;
    Dataset *rows = m_mdm.ATStarPL;
    DBGrid2 = grid(QStringLiteral("DBGrid2"), rows, page);
    DBNavigator2 = navigator(QStringLiteral("DBNavigator2"), rows, page);
    DBLookupComboBox2 = disciplineChooser(QStringLiteral("DBLookupComboBox2"), rows, m_mdm.ATFahares, page);
    Button20 = button(QStringLiteral("Button20"), QStringLiteral("اعمال و اتمام تغييرات"), page);
    // The apply button hands the page's rows to m_items.applyNewItems.
    DbGuard::onClick(Button20, [this] { m_items.applyNewItems(); });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("آيتم"), edit(QStringLiteral("DBEdit7"), rows, QStringLiteral("MasterItem"), page));
    form->addRow(QStringLiteral("شرح"), edit(QStringLiteral("DBEdit8"), rows, QStringLiteral("Desc"), page));
    form->addRow(QStringLiteral("واحد"), edit(QStringLiteral("DBEdit9"), rows, QStringLiteral("UnitName"), page));
    form->addRow(QStringLiteral("في"), edit(QStringLiteral("DBEdit10"), rows, QStringLiteral("phi"), page));
    form->addRow(QStringLiteral("شماره فصل"), edit(QStringLiteral("DBEdit11"), rows, QStringLiteral("ChapterNo"), page));
    form->addRow(QStringLiteral("رشته"), DBLookupComboBox2);

    auto *apply = new QHBoxLayout;
    apply->addWidget(Button20);
    apply->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(DBGrid2, 1);
    layout->addWidget(DBNavigator2, 0, Qt::AlignLeading);
    layout->addLayout(form);
    layout->addLayout(apply);
    return page;
}

// Does nothing once the browser is gone. The star choice is set before GetItem, which receives the
// current row's MasterItem. Only a true result passes the choice on to m_items.takeChosenItem.
void TStar::pickPricedItem()
{
    if (!m_browser)
        return;
    m_browser->setStarChoice(int(StarChoice::StarPriceItems));
    if (m_browser->GetItem(m_mdm.ATStarPL_Phi->asInt(QStringLiteral("MasterItem"))))
        m_items.takeChosenItem();
}
