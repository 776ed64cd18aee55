/*
 * Builds the item-analysis dialog and passes its buttons to the AnalysisDetail member that manages
 * a visit. showFor starts the visit with begin. The user then moves, adds, transfers or edits
 * resource rows. recompute, which accepts on success, or reject, which calls cancel, ends the
 * visit. The top fields show the current analysed item, with its unit, list price and description
 * looked up in the price-list dataset by item code. The lower grid's current row feeds the
 * quantity and coefficient edits, and saveResourceRow writes them back. Every button runs under
 * DbGuard.
 */
#include "analysis/ui/TFAnalaysisDetail.h"

#include "analysis/ui/PriceListChoice.h"
#include "util/ui/SiblingWindow.h"
#include "analysis/ui/TFResources.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/TypedNumber.h"
#include "util/ui/FieldBinder.h"
#include "util/ui/GridColumns.h"
#include "util/ui/NamedButton.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A read-only line edit for the top fields. Two are bound to the analysed item; showItem fills the
// others.
QLineEdit *shown(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    return e;
}

// A read-only grid that selects whole rows and shows exactly the given fields, in order.
DBGrid *grid(const char *name, Dataset *rows, const QStringList &fields, QWidget *parent)
{
    auto *g = new DBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataset(rows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    new GridColumns(g, fields, fields);
    return g;
}

// A number typed by the user; false (after telling why) when it is not one.
bool readNumber(const QLineEdit *edit, const QString &label, double &value)
{
    const std::optional<double> typed = TypedNumber::read(edit->text());
    if (!typed) {
        Prompter::instance().message(TypedNumber::refusal(label, edit->text()));
        return false;
    }
    value = *typed;
    return true;
}

} // namespace

// m_mdm is declared before m_detail, so the data module reference is set before the detail is
// built from it.
TFAnalaysisDetail::TFAnalaysisDetail(TMDM &mdm, QWidget *parent) : QDialog(parent), m_mdm(mdm), m_detail(mdm)
{
    setObjectName(QStringLiteral("TFAnalaysisDetail"));
    setWindowTitle(QStringLiteral("آناليز آيتم"));
    setLayoutDirection(Qt::RightToLeft);
    resize(900, 640);

    DBEdit1 = shown("DBEdit1", this);
    // The item code and analysed price come straight from the analysed-items dataset. Unit, list
    // price and description are looked up in showItem.
    new FieldBinder(DBEdit1, mdm.ATProjAnayse, QStringLiteral("MasterItem"));
    DBEdit2 = shown("DBEdit2", this);
    DBEdit3 = shown("DBEdit3", this);
    DBEdit4 = shown("DBEdit4", this);
    DBEdit5 = shown("DBEdit5", this);
    new FieldBinder(DBEdit5, mdm.ATProjAnayse, QStringLiteral("phiP"));
    // Row 0 holds four label-and-field pairs across columns 0 to 7. On row 1 the description spans
    // columns 1 to 7.
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("آیتم"), this), 0, 0);
    top->addWidget(DBEdit1, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("واحد:"), this), 0, 2);
    top->addWidget(DBEdit2, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("بهاي واحد فهرست بها:"), this), 0, 4);
    top->addWidget(DBEdit3, 0, 5);
    top->addWidget(new QLabel(QStringLiteral("فی"), this), 0, 6);
    top->addWidget(DBEdit5, 0, 7);
    top->addWidget(new QLabel(QStringLiteral("شرح آيتم:"), this), 1, 0);
    top->addWidget(DBEdit4, 1, 1, 1, 7);

    auto *published = new QGroupBox(QStringLiteral("آناليز فهرست بها"), this);
    // The published analysis of the current item, shown for reference and as the source of the
    // transfer buttons.
    DBGrid1 = grid("DBGrid1", mdm.ATQResDetOfProjAnl,
                   {QStringLiteral("Name"), QStringLiteral("Res.Desc"), QStringLiteral("Res.phi"), QStringLiteral("Qty"),
                    QStringLiteral("Coef"), QStringLiteral("UnitName")},
                   published);
    const QList<QPair<QString, QString>> publishedCaptions{
        {QStringLiteral("Name"), QStringLiteral("گروه")},   {QStringLiteral("Res.Desc"), QStringLiteral("شرح")},
        {QStringLiteral("Res.phi"), QStringLiteral("بها")}, {QStringLiteral("Qty"), QStringLiteral("مقدار")},
        {QStringLiteral("Coef"), QStringLiteral("ضريب")},    {QStringLiteral("UnitName"), QStringLiteral("واحد")}};
    // Captions are set on the dataset, so they follow it into any grid that shows it.
    for (const auto &[field, caption] : publishedCaptions)
        mdm.ATQResDetOfProjAnl->setCaption(field, caption);
    (new QVBoxLayout(published))->addWidget(DBGrid1);

    auto *contractor = new QGroupBox(QStringLiteral("آناليز پيمانکار"), this);
    Button1 = namedButton("Button1", QStringLiteral("انتقال يک رديف"), contractor);
    Button2 = namedButton("Button2", QStringLiteral("انتقال کل رديف ها"), contractor);
    DBGrid2 = grid("DBGrid2", mdm.AQProjAnalyseDet,
                   {QStringLiteral("ResCategory.name"), QStringLiteral("ResDesc"), QStringLiteral("phiP"),
                    QStringLiteral("QtyP"), QStringLiteral("CoefP"), QStringLiteral("UnitName"),
                    QStringLiteral("Mablagh")},
                   contractor);
    const QList<QPair<QString, QString>> rowCaptions{
        {QStringLiteral("ResCategory.name"), QStringLiteral("گروه")}, {QStringLiteral("ResDesc"), QStringLiteral("شرح")},
        {QStringLiteral("phiP"), QStringLiteral("بها")},             {QStringLiteral("QtyP"), QStringLiteral("مقدار")},
        {QStringLiteral("CoefP"), QStringLiteral("ضريب")},            {QStringLiteral("UnitName"), QStringLiteral("واحد")},
        {QStringLiteral("Mablagh"), QStringLiteral("مبلغ")}};
    for (const auto &[field, caption] : rowCaptions)
        mdm.AQProjAnalyseDet->setCaption(field, caption);
    // The resource rows come from a view over three tables: the quantity and coefficient
    // of the current row are typed here and saved to its row.
    EditQty = new QLineEdit(contractor);
    EditQty->setObjectName(QStringLiteral("EditQty"));
    EditCoef = new QLineEdit(contractor);
    EditCoef->setObjectName(QStringLiteral("EditCoef"));
    // The transfer buttons sit at one end and the two edits for the current row at the other.
    auto *transfer = new QHBoxLayout;
    transfer->addWidget(Button1);
    transfer->addWidget(Button2);
    transfer->addStretch();
    transfer->addWidget(new QLabel(QStringLiteral("مقدار"), contractor));
    transfer->addWidget(EditQty);
    transfer->addWidget(new QLabel(QStringLiteral("ضريب"), contractor));
    transfer->addWidget(EditCoef);
    auto *contractorLayout = new QVBoxLayout(contractor);
    contractorLayout->addLayout(transfer);
    contractorLayout->addWidget(DBGrid2, 1);

    Button3 = namedButton("Button3", QStringLiteral("منبع جديد"), this);
    Button4 = namedButton("Button4", QStringLiteral("ذخيره"), this);
    Button5 = namedButton("Button5", QStringLiteral("انصراف"), this);
    Button6 = namedButton("Button6", QStringLiteral("حذف"), this);
    Button7 = namedButton("Button7", QStringLiteral("بازآوري"), this);
    Button8 = namedButton("Button8", QStringLiteral("حذف کل رديف ها"), this);
    Button9 = namedButton("Button9", QStringLiteral("از فهارس"), this);
    auto *buttons = new QHBoxLayout;
    // The layout order differs from the numbering. Restore and cancel are placed after the
    // stretch, at the far end.
    for (QPushButton *b : {Button3, Button4, Button6, Button8, Button9})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Button7);
    buttons->addWidget(Button5);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(published, 2);
    layout->addWidget(contractor, 3);
    layout->addLayout(buttons);

    // Transfers and deletions go straight to the analysis object behind the detail. Adding,
    // saving, recomputing and choosing another item go through the methods below.
    DbGuard::onClick(Button1, [this] { m_detail.analysis().transferCurrentPublishedRow(); });
    DbGuard::onClick(Button2, [this] { m_detail.analysis().transferAllPublishedRows(); });
    DbGuard::onClick(Button3, [this] { newResource(); });
    DbGuard::onClick(Button4, [this] { saveRow(); });
    // reject is the override, so cancel also runs m_detail.cancel.
    DbGuard::onClick(Button5, [this] { reject(); });
    DbGuard::onClick(Button6, [this] { m_detail.analysis().deleteCurrentResourceRow(); });
    DbGuard::onClick(Button7, [this] { recompute(); });
    DbGuard::onClick(Button8, [this] { m_detail.analysis().deleteCurrentItemRows(); });
    DbGuard::onClick(Button9, [this] { analyseByOtherItem(); });

    // The edits are refilled both on a change of current row and on a model reset. After a refresh
    // they show the new current row, or clear and disable when there is none.
    connect(mdm.AQProjAnalyseDet, &Dataset::currentChanged, this, [this] { showResourceRow(); });
    connect(mdm.AQProjAnalyseDet, &QAbstractItemModel::modelReset, this, [this] { showResourceRow(); });
}

// Returns false when DbGuard failed or begin found nothing, and then the window is not shown.
// Otherwise it returns true once the modal loop ends, whether the user accepted or cancelled.
bool TFAnalaysisDetail::showFor()
{
    bool found = false;
    if (!DbGuard::run([&] { found = m_detail.begin(); }) || !found)
        return false;
    showItem();
    exec();
    return true;
}

void TFAnalaysisDetail::showItem()
{
    const Dataset &list = *m_mdm.ATQPL;
    // The index is -1 when the price list is closed or has no row for the current item code, and
    // then all three looked-up fields are cleared.
    const int at = list.isActive() ? list.find({QStringLiteral("MasterItem")}, {m_detail.analysis().currentItem()}) : -1;
    DBEdit2->setText(at >= 0 ? list.valueAt(at, QStringLiteral("UnitName")).toString() : QString());
    // The list price goes through Money for display rather than the raw variant text.
    DBEdit3->setText(at >= 0 ? Money::fromVariant(list.valueAt(at, QStringLiteral("phi"))).toString() : QString());
    DBEdit4->setText(at >= 0 ? list.valueAt(at, QStringLiteral("Desc")).toString() : QString());
    // Keeps the start of a long description in view instead of its end.
    DBEdit4->setCursorPosition(0);
}

void TFAnalaysisDetail::showResourceRow()
{
    const Dataset &rows = *m_mdm.AQProjAnalyseDet;
    // The edits are enabled only while the resource query is open and has a current row.
    const bool any = rows.isActive() && rows.currentIndex() >= 0;
    // Fifteen significant digits print stored values without binary noise. For example, 0.1 shows
    // as "0.1", not "0.10000000000000001".
    EditQty->setText(any ? QString::number(rows.asDouble(QStringLiteral("QtyP")), 'g', 15) : QString());
    EditCoef->setText(any ? QString::number(rows.asDouble(QStringLiteral("CoefP")), 'g', 15) : QString());
    EditQty->setEnabled(any);
    EditCoef->setEnabled(any);
}

void TFAnalaysisDetail::newResource()
{
    // The resources window is found among the sibling windows. Without it nothing happens.
    auto *resources = siblingWindow<TFResources>(this, "TFResources");
    if (!resources)
        return;
    // The resource list is reread before the picker opens, and ResCode is zeroed so an earlier
    // pick is not reused.
    m_mdm.AQProjRes->refresh();
    resources->ResCode = 0;
    // 1 is QDialog::Accepted, so only a confirmed pick adds a row.
    if (resources->exec() == 1)
        m_detail.addResource(resources->ResCode);
}

void TFAnalaysisDetail::saveRow()
{
    double qty = 0;
    double coef = 0;
    // The && stops at a bad quantity, so the coefficient is not checked and only one message
    // appears.
    if (readNumber(EditQty, QStringLiteral("مقدار"), qty) && readNumber(EditCoef, QStringLiteral("ضريب"), coef))
        m_detail.saveResourceRow(qty, coef);
}

// The dialog closes only when recompute reports success. Otherwise it stays open for correction.
void TFAnalaysisDetail::recompute()
{
    if (m_detail.recompute())
        accept();
}

void TFAnalaysisDetail::reject()
{
    // The dialog closes even when cancel fails inside DbGuard.
    DbGuard::run([this] { m_detail.cancel(); });
    QDialog::reject();
}

void TFAnalaysisDetail::analyseByOtherItem()
{
    // The browser starts at the current item. A result of 0 means nothing was chosen, and the
    // visit is left as it was.
    const qint64 chosen = PriceListChoice::choose(this, m_mdm, m_detail.analysis().currentItem());
    if (chosen == 0)
        return;
    m_detail.analyseByOtherItem(chosen);
    // The top fields are looked up again for whatever item the analysis now holds.
    showItem();
}
