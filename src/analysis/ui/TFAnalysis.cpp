/*
 * Builds the price-analysis window for the project's analysed items. It has a navigator, bound
 * edits and a grid for entering item codes and quantities, and an IsIn65 check box kept in step
 * with the current row. A menu holds the clearing tools and report previews. A side panel lays out
 * the five analysis steps with a button for each operation. Item-wide commands go to the
 * m_analysis member, chapter work to a fresh ChapterFormation and the 65-percent computation to
 * SixtyFivePercent. The detail, resources and chapters windows are found as siblings by object
 * name, and every command runs under DbGuard.
 */
#include "analysis/ui/TFAnalysis.h"

#include "analysis/ChapterFormation.h"
#include "analysis/SixtyFivePercent.h"
#include "analysis/tables/AnalysisTableTexts.h"
#include "analysis/ui/AnalysisTablePreview.h"
#include "analysis/ui/PriceListChoice.h"
#include "util/ui/SiblingWindow.h"
#include "analysis/ui/TFAnalaysisDetail.h"
#include "analysis/ui/TFResources.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DBNavigator.h"
#include "util/ui/DbGuard.h"
#include "util/ui/FieldBinder.h"
#include "util/ui/GridColumns.h"
#include "util/ui/NamedButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// An editable line edit bound to one field of the analysed-items dataset.
QLineEdit *edit(const char *name, Dataset *rows, const QString &field, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    new FieldBinder(e, rows, field);
    return e;
}

} // namespace

TFAnalysis::TFAnalysis(TMDM &mdm, QWidget *parent) : QDialog(parent), m_mdm(mdm), m_analysis(mdm)
{
    setObjectName(QStringLiteral("TFAnalysis"));
    setWindowTitle(QStringLiteral("آناليز بها"));
    setLayoutDirection(Qt::RightToLeft);
    resize(940, 620);

    Dataset *items = mdm.ATProjAnayse;
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The menu is filled here, and the layout adopts it as the menu bar at the end of the
    // constructor.
    buildMenu();

    DBNavigator1 = new DBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setDataset(items);
    // Five navigation and refresh buttons are hidden, leaving the navigator's other buttons.
    for (DBNavigator::Button b : {DBNavigator::First, DBNavigator::Prior, DBNavigator::Next, DBNavigator::Last,
                                  DBNavigator::Refresh})
        DBNavigator1->setButtonVisible(b, false);
    DBNavigatorMakeFarsi(DBNavigator1);

    DBEdit1 = edit("DBEdit1", items, QStringLiteral("MasterItem"), this);
    DBEdit2 = edit("DBEdit2", items, QStringLiteral("phiP"), this);
    DBEdit3 = edit("DBEdit3", items, QStringLiteral("Qty"), this);
    DBEdit4 = edit("DBEdit4", items, QStringLiteral("Mablagh"), this);
    DBCheckBox1 = new QCheckBox(QStringLiteral("در 65 % است"), this);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    // clicked fires only on a user click, not on setChecked, so the refresh in showIsIn65 never
    // writes IsIn65 back.
    connect(DBCheckBox1, &QCheckBox::clicked, this,
            [items](bool on) { DbGuard::run([&] { items->setValue(QStringLiteral("IsIn65"), on); }); });
    // A row move, a state change such as starting an edit, and a model reset all refresh the box.
    connect(items, &Dataset::currentChanged, this, [this] { showIsIn65(); });
    connect(items, &Dataset::stateChanged, this, [this] { showIsIn65(); });
    connect(items, &QAbstractItemModel::modelReset, this, [this] { showIsIn65(); });
    Button1 = namedButton("Button1", QStringLiteral("آناليز"), this);
    Button2 = namedButton("Button2", QStringLiteral("از فهارس"), this);
    DbGuard::onClick(Button1, [this] { analyseCurrentItem(); });
    DbGuard::onClick(Button2, [this] { takeItemFromPriceList(); });

    auto *fields = new QGridLayout;
    const QList<QPair<QString, QWidget *>> labelled{{QStringLiteral("آیتم"), DBEdit1},
                                                     {QStringLiteral("فی"), DBEdit2},
                                                     {QStringLiteral("مقدار"), DBEdit3},
                                                     {QStringLiteral("مبلغ"), DBEdit4}};
    // Each pair takes two columns: "Item" label at 0 with its field at 1, through "Amount" at 6
    // and 7.
    int column = 0;
    for (const auto &[caption, widget] : labelled) {
        fields->addWidget(new QLabel(caption, this), 0, column++);
        fields->addWidget(widget, 0, column++);
    }
    auto *commands = new QHBoxLayout;
    commands->addWidget(DBNavigator1);
    commands->addWidget(DBCheckBox1);
    commands->addStretch();
    commands->addWidget(Button1);
    commands->addWidget(Button2);

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(items);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid shows seven columns. ID and Star are also given to GridColumns as a second list.
    const QStringList columns{QStringLiteral("ID"), QStringLiteral("Star"), QStringLiteral("MasterItem"),
                              QStringLiteral("phiP"), QStringLiteral("Qty"), QStringLiteral("Mablagh"),
                              QStringLiteral("IsIn65")};
    items->setCaption(QStringLiteral("MasterItem"), QStringLiteral("آيتم"));
    items->setCaption(QStringLiteral("Qty"), QStringLiteral("مقدار"));
    items->setCaption(QStringLiteral("IsIn65"), QStringLiteral("65 درصدی"));
    items->setCaption(QStringLiteral("Star"), QStringLiteral("*"));
    items->setCaption(QStringLiteral("phiP"), QStringLiteral("فی"));
    items->setCaption(QStringLiteral("Mablagh"), QStringLiteral("مبلغ"));
    items->setDisplayFormat(QStringLiteral("Qty"), QStringLiteral("#,#"));
    auto *gridColumns = new GridColumns(DBGrid1, columns, {QStringLiteral("ID"), QStringLiteral("Star")});
    // The column setup is reapplied after every post to the items dataset.
    connect(items, &Dataset::posted, gridColumns, &GridColumns::apply);

    auto *left = new QVBoxLayout;
    left->addLayout(commands);
    left->addLayout(fields);
    left->addWidget(DBGrid1, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(stepsPanel());

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(body);
}

void TFAnalysis::buildMenu()
{
    // Wraps each menu action in DbGuard::run. The std::function is copied into the connection, so
    // it outlives this call.
    const auto command = [this](QMenu *menu, const QString &caption, std::function<void()> run) {
        QAction *a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [run] { DbGuard::run(run); });
        return a;
    };
    QMenu *clear = MainMenu1->addMenu(QStringLiteral("پاک"));
    command(clear, QStringLiteral("پاک سازي آناليز پيمانکار"), [this] { m_analysis.clearContractorAnalysis(); });
    command(clear, QStringLiteral("پاک سازي منابع آناليز پيمانکار"), [this] { m_analysis.deleteAllResources(); });
    command(clear, QStringLiteral("پاک کل"), [this] { m_analysis.deleteAllShownItems(); });

    QMenu *tools = MainMenu1->addMenu(QStringLiteral("ابزار"));
    command(tools, QStringLiteral("ايجاد منابع و آناليز براي آيتم هاي 65 درصدي"), [this] { m_analysis.createFor65Items(); });
    command(tools, QStringLiteral("بازخوانی از خلاصه متره"), [this] { m_analysis.readQuantitiesFromMeasurement(); });
    // A checkable action. Checking it filters the items to those marked IsIn65, and unchecking it
    // removes the filter.
    N65Filter = tools->addAction(QStringLiteral("فیلتر 65 درصدی ها"));
    N65Filter->setCheckable(true);
    connect(N65Filter, &QAction::toggled, this, [this](bool on) {
        DbGuard::run([&] {
            if (on)
                m_mdm.ATProjAnayse->applyFilter(QStringLiteral(" IsIn65 = true "));
            else
                m_mdm.ATProjAnayse->setFiltered(false);
        });
    });

    using namespace AnalysisTableTexts;
    // The template name is converted once and captured by value. Each action opens that template's
    // preview.
    const auto table = [this](QMenu *menu, const QString &caption, const char *templateName) {
        const QString name = QString::fromLatin1(templateName);
        connect(menu->addAction(caption), &QAction::triggered, this,
                [this, name] { AnalysisTablePreview::show(this, m_mdm, name); });
    };
    // Three estimate templates go under one menu and ten analysis tables under the other.
    QMenu *estimates = MainMenu1->addMenu(MenuEstimates);
    table(estimates, MenuEstimate, "frxAnalysBaravord");
    table(estimates, MenuEstimateChapterSummary, "frxBKhol");
    table(estimates, MenuEstimateSummary, "frxBKol");
    QMenu *tables = MainMenu1->addMenu(MenuAnalysis);
    table(tables, MenuTable1, "frxNozuli");
    table(tables, MenuTable2, "frx65");
    table(tables, MenuTable3, "frxT3");
    table(tables, MenuTable4, "frxT4");
    table(tables, MenuTable5, "frxT5");
    table(tables, MenuAnalysisSummary, "frxT6");
    table(tables, MenuTableAlef, "frxTAlef");
    table(tables, MenuTableB, "frxB");
    table(tables, MenuTableP, "frxP");
    table(tables, MenuTable4Estimate, "frxT4_Bar");
}

QWidget *TFAnalysis::stepsPanel()
{
    auto *panel = new QGroupBox(QStringLiteral("مراحل آنالیز"), this);
    panel->setObjectName(QStringLiteral("GroupBox1"));
    // Wide enough for every step's label on its own line.
    panel->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("3- آنالیز کردن آیتم های 65 درصدی")) + 40);
    // The panel is measured with this window's font.
    Button3 = namedButton("Button3", QStringLiteral("بروز رساني 65 درصد"), panel);
    Button4 = namedButton("Button4", QStringLiteral("ويرايش منابع "), panel);
    Button5 = namedButton("Button5", QStringLiteral("بروزرساني قيمت ها"), panel);
    Button6 = namedButton("Button6", QStringLiteral("تشکیل فصلها و رشته ها"), panel);
    Button7 = namedButton("Button7", QStringLiteral("مشاهده فصلها و رشته ها"), panel);

    // The item dataset is closed and reopened after the computation, so the grid reads every row
    // again.
    DbGuard::onClick(Button3, [this] {
        SixtyFivePercent(m_mdm).compute();
        m_mdm.ATProjAnayse->close();
        m_mdm.ATProjAnayse->open();
    });
    DbGuard::onClick(Button4, [this] {
        // Unlike the detail window's picker, the resources window opens modeless here.
        if (auto *resources = siblingWindow<TFResources>(this, "TFResources"))
            resources->show();
    });
    DbGuard::onClick(Button5, [this] { m_analysis.updatePrices(); });
    // Runs the whole chapter forming in one step. The chapters dialog offers each operation
    // separately.
    DbGuard::onClick(Button6, [this] { ChapterFormation(m_mdm).formAll(); });
    // exec is virtual, so the chapters dialog's override runs and its datasets are refreshed
    // first.
    DbGuard::onClick(Button7, [this] {
        if (auto *chapters = siblingWindow<QDialog>(this, "TFAnalChapters"))
            chapters->exec();
    });

    // A wrapped step label. An empty hint leaves it with no tooltip.
    const auto step = [panel](const QString &caption, const QString &hint) {
        auto *label = new QLabel(caption, panel);
        label->setToolTip(hint);
        label->setWordWrap(true);
        return label;
    };
    // Steps 2, 4 and 5 have buttons beneath them. Steps 1 and 3 are done in the grid and with the
    // Analysis button.
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(step(QStringLiteral("1- وارد کردن آیتم ها و مقادیر"), QStringLiteral("در هر ردیف شماره آیتم و مقدار را بنویسید")));
    layout->addSpacing(8);
    layout->addWidget(step(QStringLiteral("2- محاسبه آیتم های داخل 65 درصد"), {}));
    layout->addWidget(Button3);
    layout->addSpacing(8);
    layout->addWidget(step(QStringLiteral("3- آنالیز کردن آیتم های 65 درصدی"), QStringLiteral("در ردیف هایی که 65 درصدی هستند دکمه آنالیز را بزنید")));
    layout->addSpacing(8);
    layout->addWidget(step(QStringLiteral("4- تغییر قیمت منابع پروژه"), {}));
    layout->addWidget(Button4);
    layout->addWidget(Button5);
    layout->addSpacing(8);
    layout->addWidget(step(QStringLiteral("5- تشکیل فصلها و رشته ها"), {}));
    layout->addWidget(Button6);
    layout->addWidget(Button7);
    layout->addStretch();
    return panel;
}

// Nothing happens without the detail window, an open item dataset and a current row. Whether the
// item was found is not used.
void TFAnalysis::analyseCurrentItem()
{
    auto *detail = siblingWindow<TFAnalaysisDetail>(this, "TFAnalaysisDetail");
    if (detail && m_mdm.ATProjAnayse->isActive() && m_mdm.ATProjAnayse->currentIndex() >= 0)
        detail->showFor();
}

void TFAnalysis::takeItemFromPriceList()
{
    Dataset *items = m_mdm.ATProjAnayse;
    // The browser starts at the current row's code. A result of 0 means nothing was chosen.
    const qint64 chosen = PriceListChoice::choose(this, m_mdm, items->asInt(QStringLiteral("MasterItem")));
    if (chosen == 0)
        return;
    // With no item yet, the chosen one starts the list.
    if (items->isEmpty() && !items->isEditing())
        items->append();
    else
        items->edit();
    // The code is only written. The row stays in edit until posted through the navigator or grid.
    items->setValue(QStringLiteral("MasterItem"), chosen);
}

void TFAnalysis::showIsIn65()
{
    const Dataset *items = m_mdm.ATProjAnayse;
    // The blocker silences the box's signals during the update.
    const QSignalBlocker quiet(DBCheckBox1);
    // A newly appended row counts even while the dataset is still empty. For example, after
    // append, isEmpty is true and isEditing is true, so the box is enabled.
    const bool hasRow = items->isActive() && (items->isEditing() || !items->isEmpty());
    DBCheckBox1->setChecked(hasRow && items->asBool(QStringLiteral("IsIn65")));
    DBCheckBox1->setEnabled(hasRow);
}
