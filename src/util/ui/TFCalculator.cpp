/*
 * Builds the calculator dialog: a keypad and display on one side, a tab with two linked tables of
 * steel section types and sizes on the other, and a row of memory cells below. Clicks and released
 * keys go to m_calc, and refresh then copies its display and memory texts into the widgets. The
 * tables are read through their own connection to DB/Cal.mdb in the program's folder. Choosing a
 * type row reloads the sizes table with that type's ID. If the file does not open, both tables
 * stay empty while the calculator still works.
 */
#include "util/ui/TFCalculator.h"

#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/ufile.h"
#include "util/ui/ReadOnlyQueryModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The ID column of the types query, third in "SELECT Name, Abbr, ID". It is hidden in the view but
// read to load sizes.
constexpr int TypeIdColumn = 2;

QPushButton *calcButton(const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    b->setMinimumSize(48, 36);
    // An expanding policy lets the keys grow with the panel instead of keeping the minimum size.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return b;
}

// Read-only views that select one whole row at a time, with columns stretched to share the width.
QTableView *gridView(QAbstractItemModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->horizontalHeader()->setMinimumSectionSize(40);
    view->setAlternatingRowColors(true);
    return view;
}

} // namespace

TFCalculator::TFCalculator(QWidget *parent)
    : QDialog(parent),
      m_cal(new DbConnection(QStringLiteral("ADOConnectionCal"), this)),
      m_types(new ReadOnlyQueryModel({QStringLiteral("نام"), QStringLiteral("علامت اختصاری"), QStringLiteral("ID")}, this)),
      m_sizes(new ReadOnlyQueryModel({QStringLiteral("نام"), QStringLiteral("وزن واحد"),
                                      QStringLiteral("سطح جانبي"), QStringLiteral("سطح مقطع")}, this))
{
    setWindowTitle(QStringLiteral("Calculator"));
    setLayoutDirection(Qt::RightToLeft);
    // Columns 1 to 3 of the sizes (weight and the two areas) show three decimals; the name column
    // shows as it is.
    for (int c = 1; c <= 3; ++c)
        m_sizes->setDecimals(c, 3);

    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildSteelPage(), QStringLiteral("اشتال"));
    tabs->addTab(new QWidget(tabs), QStringLiteral("اشکال هندسي"));

    auto *top = new QHBoxLayout;
    top->addWidget(buildKeypad());
    top->addWidget(tabs, 1);

    auto *use = new QPushButton(QStringLiteral("استفاده از حاصل"), this);
    use->setAutoDefault(false);
    // Accepting runs no check; the caller reads displayText afterwards.
    connect(use, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton(QStringLiteral("انصراف"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *closing = new QHBoxLayout;
    closing->addWidget(use);
    closing->addWidget(cancel);
    closing->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buildMemory());
    layout->addLayout(closing);

    // Every widget built above loses focus, so key releases reach this dialog's keyReleaseEvent
    // instead of a button or table.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);

    // When the open fails, nothing is loaded. refresh still runs, so the display and memory cells
    // show m_calc's state from the start.
    if (m_cal->open(ufile::progPath(QStringLiteral("DB/Cal.mdb"))))
        loadSectionTypes();
    refresh();
    // Room for the ten memory labels side by side.
    setMinimumWidth(760);
    resize(900, 460);
}

TFCalculator::~TFCalculator() = default;

QWidget *TFCalculator::buildKeypad()
{
    auto *panel = new QWidget(this);
    panel->setMaximumWidth(280);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    m_display = new QLineEdit(panel);
    m_display->setObjectName(QStringLiteral("txtDisplay"));
    m_display->setReadOnly(true);
    // Left-to-right inside the right-to-left window, so numbers read in their usual order and
    // align right.
    m_display->setLayoutDirection(Qt::LeftToRight);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = m_display->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    m_display->setFont(big);
    column->addWidget(m_display);

    // Laid out like the numeric pad of a keyboard, whatever the window's direction.
    auto *keys = new QWidget(panel);
    keys->setLayoutDirection(Qt::LeftToRight);
    auto *grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);

    auto *ac = calcButton(QStringLiteral("AC"), keys);
    connect(ac, &QPushButton::clicked, this, [this] { m_calc.clearAll(); refresh(); });
    auto *ce = calcButton(QStringLiteral("CE"), keys);
    connect(ce, &QPushButton::clicked, this, [this] { m_calc.clearEntry(); refresh(); });
    // AC and CE each span two of the four key columns.
    grid->addWidget(ac, 0, 0, 1, 2);
    grid->addWidget(ce, 0, 2, 1, 2);

    const char *rows[4][4] = {{"7", "8", "9", "/"},
                              {"4", "5", "6", "x"},
                              {"1", "2", "3", "-"},
                              {"0", ".", "=", "+"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Each label's first character is its key; "x" is the multiply key. Digits and "."
            // build the entry, and every other key goes to operate.
            const QChar ch = QLatin1Char(rows[r][c][0]);
            auto *b = calcButton(QString(ch), keys);
            const bool isEntry = ch.isDigit() || ch == QLatin1Char('.');
            connect(b, &QPushButton::clicked, this, [this, ch, isEntry] {
                if (isEntry)
                    m_calc.append(ch);
                else
                    m_calc.operate(ch);
                refresh();
            });
            // The number keys start on grid row 1, below AC and CE.
            grid->addWidget(b, r + 1, c);
        }
    column->addWidget(keys, 1);
    return panel;
}

QWidget *TFCalculator::buildSteelPage()
{
    // Created without a parent; adding it to the tab widget gives it one.
    auto *splitter = new QSplitter(Qt::Horizontal);
    m_typesView = gridView(m_types, splitter);
    m_typesView->setObjectName(QStringLiteral("gridStal"));
    m_typesView->setColumnHidden(TypeIdColumn, true);
    m_sizesView = gridView(m_sizes, splitter);
    m_sizesView->setObjectName(QStringLiteral("gridStalDet"));
    splitter->addWidget(m_typesView);
    splitter->addWidget(m_sizesView);
    // The sizes table gets three parts of the width to the types table's two.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    // The sizes follow the current type row, whether the user moves it or selectSectionType sets
    // it.
    connect(m_typesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showSizesOf(current.row()); });
    return splitter;
}

QWidget *TFCalculator::buildMemory()
{
    // One row of Calculator::MemoryCells cells.
    m_memory = new QTableWidget(1, Calculator::MemoryCells, this);
    m_memory->setObjectName(QStringLiteral("StringGrid1"));
    QStringList labels;
    for (int i = 0; i < Calculator::MemoryCells; ++i)
        labels << QString::number(i) + QStringLiteral(" ") + QStringLiteral("حافظه");
    m_memory->setHorizontalHeaderLabels(labels);
    m_memory->verticalHeader()->hide();
    m_memory->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_memory->horizontalHeader()->setMinimumSectionSize(40);
    m_memory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_memory->setSelectionMode(QAbstractItemView::NoSelection);
    m_memory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every cell gets an item here, so refresh can set its text without checking for null.
    for (int i = 0; i < Calculator::MemoryCells; ++i) {
        auto *cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        m_memory->setItem(0, i, cell);
    }
    // Fixed to the header plus one row and the frame, so the strip never scrolls.
    m_memory->setFixedHeight(m_memory->horizontalHeader()->sizeHint().height()
                             + m_memory->rowHeight(0) + 2 * m_memory->frameWidth());
    return m_memory;
}

void TFCalculator::loadSectionTypes()
{
    try {
        // On failure the message is shown and no row is selected.
        m_types->load(*m_cal, QStringLiteral("SELECT Name, Abbr, ID FROM Stal ORDER BY ID"));
    } catch (const DbError &e) {
        Prompter::instance().message(e.text());
        return;
    }
    if (m_types->rowCount() > 0)
        selectSectionType(0);
}

void TFCalculator::selectSectionType(int row)
{
    // If the row is already current, no row-change signal fires, so the sizes are not read again.
    m_typesView->setCurrentIndex(m_types->index(row, 0));
}

void TFCalculator::showSizesOf(int row)
{
    // A row outside the table, such as -1 after a reset, gives an invalid ID and an empty sizes
    // table.
    const QVariant id = m_types->value(row, TypeIdColumn);
    if (!id.isValid()) {
        m_sizes->clear();
        return;
    }
    try {
        m_sizes->load(*m_cal,
                      QStringLiteral("SELECT Name, UnitWeight, UnitSathJanebi, SathMaghta FROM StalDet"
                                     " WHERE StalId = ? ORDER BY ID"),
                      {id});
    } catch (const DbError &e) {
        // Cleared on failure, so the sizes shown never belong to another type.
        m_sizes->clear();
        Prompter::instance().message(e.text());
    }
}

void TFCalculator::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeats are ignored, so a held key counts once. Keys that keyUp does not take go on to
    // QDialog.
    if (!event->isAutoRepeat() && m_calc.keyUp(event->key(), event->modifiers())) {
        refresh();
        event->accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void TFCalculator::refresh()
{
    m_display->setText(m_calc.display());
    for (int i = 0; i < Calculator::MemoryCells; ++i)
        m_memory->item(0, i)->setText(m_calc.memory(i));
}
