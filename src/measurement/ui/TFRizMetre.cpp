/*
 * Builds the modal measurement dialog over TMDM's ATRizMetre rows and ATPlaces places, and hands
 * most row commands to the MeasurementEntry it holds. The constructor puts together a places
 * panel, the row grid, a field editor and a command bar. It then connects dataset signals so that
 * the read-only fields and the save and cancel buttons follow the current row and its state. Place
 * changes reach m_entry.followPlace only while the dialog is visible. A non-spontaneous show calls
 * m_entry.start, and every close goes through m_entry.finish, which can refuse. Calls into
 * MeasurementEntry run inside DbGuard::run or DbGuard::onClick, and a side window that cannot be
 * found gets a message instead.
 */
#include "measurement/ui/TFRizMetre.h"

#include "data/TMDM.h"
#include "measurement/ui/TForm1.h"
#include "util/Prompter.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DBNavigator.h"
#include "util/ui/DbGuard.h"
#include "util/ui/FieldBinder.h"
#include "util/ui/GridColumns.h"
#include "util/ui/TFCalculator.h"
#include "util/ui/NamedButton.h"
#include "util/ui/SiblingWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

TFRizMetre::TFRizMetre(TMDM &mdm, QWidget *parent) : QDialog(parent), m_mdm(mdm), m_entry(mdm)
{
    setObjectName(QStringLiteral("TFRizMetre"));
    setWindowTitle(QStringLiteral("ريز متره"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    // Each caption is set on the dataset by field name before any grid is bound to it; the twelve
    // names here are the same twelve the row grid lists as columns below.
    Dataset *rows = mdm.ATRizMetre;
    const QList<QPair<const char *, QString>> captions{
        {"Star", QStringLiteral("*")},      {"Item", QStringLiteral("آيتم")},          {"Notify", QStringLiteral("شرح")},   {"noP", QStringLiteral("تعداد")},
        {"lengthP", QStringLiteral("طول")},   {"widthP", QStringLiteral("عرض")},        {"heightP", QStringLiteral("ارتفاع")},  {"WeightP", QStringLiteral("وزن طول")},
        {"QuantityP", QStringLiteral("مقدار")}, {"ZaribP", QStringLiteral("ضريب")},        {"ValueP", QStringLiteral("مقدار پيمانکار")},
        {"BahaP", QStringLiteral("بها پيمانکار")}};
    for (const auto &[field, caption] : captions)
        rows->setCaption(QString::fromLatin1(field), caption);

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(rows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers); // rows are edited in the editor below
    auto *columns = new GridColumns(DBGrid1, {QStringLiteral("Star"), QStringLiteral("Item"), QStringLiteral("Notify"),
                                              QStringLiteral("noP"), QStringLiteral("lengthP"), QStringLiteral("widthP"),
                                              QStringLiteral("heightP"), QStringLiteral("WeightP"),
                                              QStringLiteral("QuantityP"), QStringLiteral("ZaribP"),
                                              QStringLiteral("ValueP"), QStringLiteral("BahaP")});
    columns->setTitleLines(2);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(buildPlaces());
    splitter->addWidget(DBGrid1);
    // Only the row grid (splitter index 1) takes extra width when the dialog grows. The starting
    // split of 240 + 940 equals the 1180 width given by resize at the end of the constructor.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 940});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buildEditor());
    layout->addWidget(buildCommands());

    // Every state change ends in followRowState. It runs after the new-row fill, so the buttons
    // and shown fields are read once fillNewRow has run.
    connect(rows, &Dataset::stateChanged, this, [this](Dataset::State state) {
        // A row begun by typing into an empty view takes the window's statement and place.
        if (state == Dataset::State::Insert && isVisible())
            DbGuard::run([this] { m_entry.fillNewRow(); });
        followRowState();
    });
    // The shown fields are not bound to the dataset, so they are repainted by hand on every signal
    // that can change the current row's values or whether there is a row at all: moves, open,
    // close, edits and model resets.
    connect(rows, &Dataset::currentChanged, this, [this] { showComputed(); });
    connect(rows, &Dataset::opened, this, [this] { showComputed(); });
    connect(rows, &Dataset::closed, this, [this] { showComputed(); });
    connect(rows, &QAbstractItemModel::dataChanged, this, [this] { showComputed(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { showComputed(); });
    // The rows follow the current place, however it is reached.
    connect(mdm.ATPlaces, &Dataset::currentChanged, this, [this] {
        // While the dialog is hidden, place moves made elsewhere do not reload the rows;
        // showEvent's m_entry.start sets the rows up on the next showing.
        if (isVisible())
            DbGuard::run([this] { m_entry.followPlace(); });
    });
    // Saving a place also reruns followPlace, which covers a change to the place that does not
    // move the current index.
    connect(mdm.ATPlaces, &Dataset::posted, this, [this] {
        if (isVisible())
            DbGuard::run([this] { m_entry.followPlace(); });
    });

    resize(1180, 800);
}

// A grid and a navigator share ATPlaces, so moving through or editing places here fires the
// ATPlaces signals connected in the constructor. The grid shows only PlaceName.
QWidget *TFRizMetre::buildPlaces()
{
    auto *box = new QGroupBox(QStringLiteral("زير پروژه ها"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    DBGrid2 = new DBGrid(box);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(m_mdm.ATPlaces);
    m_mdm.ATPlaces->setCaption(QStringLiteral("PlaceName"), QStringLiteral("نام زير پروژه"));
    new GridColumns(DBGrid2, {QStringLiteral("PlaceName")});

    DBNavigator1 = new DBNavigator(box);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setDataset(m_mdm.ATPlaces);
    DBNavigatorMakeFarsi(DBNavigator1);
    // hints is indexed by the button number b, from 0 up to ButtonCount - 1. The list must
    // therefore hold ButtonCount entries in the navigator's button order; ten are given.
    const QStringList hints{QStringLiteral("رديف اول"), QStringLiteral("قبلي"), QStringLiteral("بعدي"), QStringLiteral("آخر"), QStringLiteral("درج"), QStringLiteral("پاک"), QStringLiteral("ويرايش"), QStringLiteral("ذخيره"), QStringLiteral("انصراف"), QStringLiteral("بازآوري")};
    // The places panel is narrow: the buttons show their pictures and name themselves in hints.
    for (int b = 0; b < DBNavigator::ButtonCount; ++b) {
        QToolButton *navButton = DBNavigator1->button(DBNavigator::Button(b));
        navButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        navButton->setToolTip(hints[b]);
    }

    auto *l = new QVBoxLayout(box);
    l->addWidget(DBGrid2, 1);
    l->addWidget(DBNavigator1);
    // A 200-pixel floor keeps the icon-only panel from being squeezed away by the splitter; the
    // starting share of 240 is above it.
    box->setMinimumWidth(200);
    return box;
}

// Two helpers make the editor's line edits. bound ties an edit to a field through FieldBinder.
// shown makes a read-only edit that takes no focus and records it in m_computed, where
// showComputed fills it.
QWidget *TFRizMetre::buildEditor()
{
    auto *panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    Dataset *rows = m_mdm.ATRizMetre;
    // The width is digits widths of '0' plus 16 pixels. For example, digits 7 gives seven zeros
    // plus 16, and the default 0 leaves the width to the layout.
    const auto bound = [&](const QString &field, int digits = 0) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QStringLiteral("DBEdit_") + field);
        new FieldBinder(e, rows, field);
        if (digits > 0)
            e->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * digits + 16);
        return e;
    };
    const auto shown = [&](const QString &field, int digits) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QStringLiteral("DBText_") + field);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * digits + 16);
        // m_computed is showComputed's only way to reach these edits. A field name the dataset
        // lacks gives a box that stays empty, because its fieldIndex is negative.
        m_computed.append({e, field});
        return e;
    };

    auto *grid = new QGridLayout(panel);
    // The row: item, description, and what the price list says of the item.
    grid->addWidget(new QLabel(QStringLiteral("آيتم"), panel), 0, 0);
    QLineEdit *item = bound(QStringLiteral("Item"), 9);
    item->setAccessibleName(QStringLiteral("آيتم"));
    grid->addWidget(item, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("واحد"), panel), 0, 3);
    grid->addWidget(shown(QStringLiteral("Unit"), 6), 0, 4, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("في"), panel), 0, 6);
    grid->addWidget(shown(QStringLiteral("phi"), 10), 0, 7, 1, 2);
    // ItemDesc has a row to itself and spans all ten grid columns, 0 to 9.
    grid->addWidget(shown(QStringLiteral("ItemDesc"), 40), 1, 0, 1, 10);
    grid->addWidget(new QLabel(QStringLiteral("شرح"), panel), 2, 0);
    grid->addWidget(bound(QStringLiteral("Notify")), 2, 1, 1, 9);

    // The three sets of measures, one line each.
    const QStringList heads{QStringLiteral("تعداد"), QStringLiteral("طول"), QStringLiteral("عرض"), QStringLiteral("ارتفاع"), QStringLiteral("وزن"), QStringLiteral("مقدار"), QStringLiteral("ضريب"), QStringLiteral("بها")};
    // The heads go in row 3, columns 1 to 8, one column past the set labels in column 0. There are
    // eight heads and seven measures, so the eighth head sits over the shown total in column 8.
    for (int c = 0; c < heads.size(); ++c) {
        auto *head = new QLabel(heads[c], panel);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 3, c + 1);
    }
    // Field names join a measure and a set suffix. For example, "Quantity" + "N" gives
    // "QuantityN". Sets P, N and K take rows 4, 5 and 6.
    const QList<QPair<QString, QString>> sets{{QStringLiteral("پيمانکار"), QStringLiteral("P")}, {QStringLiteral("ناظر"), QStringLiteral("N")},
                                              {QStringLiteral("کارفرما"), QStringLiteral("K")}};
    const QStringList measures{QStringLiteral("no"),     QStringLiteral("length"),   QStringLiteral("width"),
                               QStringLiteral("height"), QStringLiteral("Weight"),   QStringLiteral("Quantity"),
                               QStringLiteral("Zarib")};
    for (int s = 0; s < sets.size(); ++s) {
        const QString &x = sets[s].second;
        grid->addWidget(new QLabel(sets[s].first, panel), 4 + s, 0);
        for (int m = 0; m < measures.size(); ++m) {
            QLineEdit *measure = bound(measures[m] + x, 7);
            // m indexes heads and measures together, so the first seven heads must stay in the
            // measures' order.
            measure->setAccessibleName(heads[m] + QLatin1Char(' ') + sets[s].first); // "مقدار پيمانکار" in messages
            grid->addWidget(measure, 4 + s, m + 1);
        }
        // The K set's shown total reads the field "Bahak", while P and N read "BahaP" and "BahaN".
        grid->addWidget(shown(x == QLatin1String("K") ? QStringLiteral("Bahak") : QStringLiteral("Baha") + x, 12),
                        4 + s, 8);
    }
    Button7 = namedButton("Button7", QStringLiteral("..."), panel);
    Button7->setToolTip(QStringLiteral("ماشين حساب"));
    // Button7 sits in column 9 of row 4, at the end of the P line.
    grid->addWidget(Button7, 4, 9);

    // The tick is not bound by FieldBinder. A click goes to m_entry.setAtSite, and showComputed
    // sets the tick from IsPayeKar.
    DBCheckBox1 = new QCheckBox(QStringLiteral("پاي کار"), panel);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    grid->addWidget(DBCheckBox1, 7, 1, 1, 2);
    connect(DBCheckBox1, &QCheckBox::clicked, this,
            [this](bool on) { DbGuard::run([&] { m_entry.setAtSite(on); }); showComputed(); });

    auto *order = new QHBoxLayout;
    auto *rowLabel = new QLabel(QStringLiteral("ردیف"), panel);
    // The row number is a shown field ("Row"), so it refreshes with the others. Button10 and
    // Button11 pass -1 and +1 to moveRow.
    m_rowNumber = shown(QStringLiteral("Row"), 6);
    Button10 = namedButton("Button10", QStringLiteral("^"), panel);
    Button11 = namedButton("Button11", QStringLiteral("v"), panel);
    for (QPushButton *b : {Button10, Button11})
        b->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 16);
    order->addWidget(rowLabel);
    order->addWidget(m_rowNumber);
    order->addWidget(Button10);
    order->addWidget(Button11);
    order->addStretch();
    grid->addLayout(order, 7, 4, 1, 6);
    grid->setColumnStretch(9, 1);
    return panel;
}

// Builds the command bar. The buttons are laid out in a different order from the one they are made
// in. Each click runs inside DbGuard::onClick, except Button13, which accepts the dialog.
QWidget *TFRizMetre::buildCommands()
{
    auto *bar = new QWidget(this);
    Button1 = namedButton("Button1", QStringLiteral("خواندن از فهارس"), bar);
    Button2 = namedButton("Button2", QStringLiteral("ويرايش"), bar);
    Button3 = namedButton("Button3", QStringLiteral("جديد"), bar);
    Button4 = namedButton("Button4", QStringLiteral("ذخيره"), bar);
    Button5 = namedButton("Button5", QStringLiteral("انصراف"), bar);
    Button6 = namedButton("Button6", QStringLiteral("حذف"), bar);
    Button9 = namedButton("Button9", QStringLiteral("آيتم هاي مرتبط"), bar);
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("تاييد مبلغ"), bar);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("تاييد مبالغ"), bar);
    Button13 = namedButton("Button13", QStringLiteral("خروج"), bar);
    auto *l = new QHBoxLayout(bar);
    l->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {Button3, Button2, Button4, Button5, Button6, Button1})
        l->addWidget(b);
    l->addSpacing(16);
    for (QPushButton *b : {BitBtn1, BitBtn2, Button9})
        l->addWidget(b);
    l->addStretch();
    l->addWidget(Button13);

    DbGuard::onClick(Button1, [this] { chooseFromPriceList(); });
    // Edit is the one row command that calls the dataset directly rather than MeasurementEntry.
    DbGuard::onClick(Button2, [this] { m_mdm.ATRizMetre->edit(); });
    DbGuard::onClick(Button3, [this] {
        m_entry.appendRow();
        // The lookup relies on the object name "DBEdit_" + "Item" set by bound in buildEditor. If
        // that name changes, findChild returns null and the focus step is skipped.
        if (auto *item = findChild<QLineEdit *>(QStringLiteral("DBEdit_Item")))
            item->setFocus();
    });
    DbGuard::onClick(Button4, [this] { m_entry.saveRow(); });
    DbGuard::onClick(Button5, [this] { m_entry.cancelRow(); });
    DbGuard::onClick(Button6, [this] { m_entry.deleteRow(); });
    DbGuard::onClick(Button7, [this] { useCalculator(); });
    DbGuard::onClick(Button9, [this] { showRelatedItems(); });
    DbGuard::onClick(BitBtn1, [this] { m_entry.confirmRow(); });
    DbGuard::onClick(BitBtn2, [this] { m_entry.confirmAll(); });
    DbGuard::onClick(Button10, [this] { m_entry.moveRow(-1); });
    DbGuard::onClick(Button11, [this] { m_entry.moveRow(1); });
    // accept ends in the overridden done, so m_entry.finish can refuse the exit.
    connect(Button13, &QPushButton::clicked, this, &QDialog::accept);
    return bar;
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. They are skipped, so m_entry.start runs only when the application itself shows the
// dialog.
void TFRizMetre::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    DbGuard::run([this] { m_entry.start(); });
    // followRowState runs after start, so the buttons match whatever state start leaves the rows
    // in.
    followRowState();
}

void TFRizMetre::done(int result)
{
    bool closing = true;
    DbGuard::run([&] { closing = m_entry.finish(); });
    if (!closing)
        return; // the refused row stays in editing, with its message shown
    // m_related is a QPointer, so it is null if no window was set or the window has been
    // destroyed. An open related window is closed along with this dialog.
    if (m_related)
        m_related->close();
    QDialog::done(result);
}

// Finds the sibling window named "TFahares" and calls its GetItem(qint64) by name with the current
// Item. If that returns true, the item is taken from ATQPL's current record as MasterItem.
void TFRizMetre::chooseFromPriceList()
{
    QWidget *browser = siblingWindow<QWidget>(this, "TFahares");
    // With no current row (currentIndex -1), 0 is passed as the current item.
    const qint64 current = m_mdm.ATRizMetre->currentIndex() >= 0 ? m_mdm.ATRizMetre->asInt(QStringLiteral("Item")) : 0;
    bool chosen = false;
    // A browser still to come has no GetItem; asking it would only log a warning.
    const bool called = browser && browser->metaObject()->indexOfMethod("GetItem(qint64)") >= 0
        && QMetaObject::invokeMethod(browser, "GetItem", Qt::DirectConnection, Q_RETURN_ARG(bool, chosen),
                                     Q_ARG(qint64, current));
    // called is false both when there is no browser and when it lacks GetItem. In either case a
    // message is shown and focus moves to the Item edit, so the number can be typed by hand.
    if (!called) {
        Prompter::instance().message(QStringLiteral(
            "انتخاب آيتم از فهارس بها در اين نسخه در دسترس نيست؛ شماره آيتم را در خانه «آيتم» بنويسيد."));
        if (auto *item = findChild<QLineEdit *>(QStringLiteral("DBEdit_Item")))
            item->setFocus();
        return;
    }
    // Both the browser's true result and a current ATQPL record are needed before chooseItem runs.
    if (chosen && m_mdm.ATQPL->currentIndex() >= 0)
        m_entry.chooseItem(m_mdm.ATQPL->asInt(QStringLiteral("MasterItem")));
}

void TFRizMetre::useCalculator()
{
    auto *calculator = siblingWindow<TFCalculator>(this, "TFCalculator");
    if (!calculator) {
        Prompter::instance().message(QStringLiteral("ماشين حساب در دسترس نيست."));
        return;
    }
    // The calculator runs modally. Only an accepted result passes its display text to the entry; a
    // rejected one is dropped.
    if (calculator->exec() == QDialog::Accepted)
        m_entry.putCalculatorResult(calculator->displayText());
}

// Opens the related window, set through setRelatedItemsWindow, for the current row's Item. With no
// current row it returns without a message.
void TFRizMetre::showRelatedItems()
{
    if (!m_related) {
        Prompter::instance().message(QStringLiteral("پنجره آيتم هاي مرتبط در دسترس نيست."));
        return;
    }
    if (m_mdm.ATRizMetre->currentIndex() < 0)
        return;
    // Shown on top of this modal window, it has to belong to it to take the user's input.
    if (m_related->parentWidget() != this)
        m_related->setParent(this, m_related->windowFlags() | Qt::Window);
    m_related->showFor(m_mdm.ATRizMetre->asInt(QStringLiteral("Item")));
}

// hasRow is false when the dataset is closed or has no current record. A box is left empty when
// there is no row, the field is missing or its value is null; otherwise the value is formatted
// with its field's definition.
void TFRizMetre::showComputed()
{
    Dataset *rows = m_mdm.ATRizMetre;
    const bool hasRow = rows->isActive() && rows->currentIndex() >= 0;
    for (const auto &[edit, field] : m_computed) {
        const int index = rows->fieldIndex(field);
        const QVariant value = hasRow && index >= 0 ? rows->value(field) : QVariant();
        edit->setText(index >= 0 && !value.isNull() ? Dataset::formatValue(value, rows->fields()[index]) : QString());
        // Moving the cursor to 0 makes long values, such as ItemDesc, show their start rather than
        // their end.
        edit->setCursorPosition(0);
    }
    // The tick's signals are blocked while the stored value is put back. It stays enabled whenever
    // the dataset is open, even with no current row.
    const QSignalBlocker block(DBCheckBox1);
    DBCheckBox1->setChecked(hasRow && rows->asBool(QStringLiteral("IsPayeKar")));
    DBCheckBox1->setEnabled(rows->isActive());
}

void TFRizMetre::followRowState()
{
    // Save and cancel are enabled only while the rows are being edited or inserted.
    const bool editing = m_mdm.ATRizMetre->isEditing();
    Button4->setEnabled(editing);
    Button5->setEnabled(editing);
    showComputed();
}
