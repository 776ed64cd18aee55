/*
 * Builds the adjustment dialog. It has five tab pages of grids bound to TTDM datasets, and each
 * button is wired through DbGuard to an Adjustment call or to a direct action on a dataset. The
 * statements dataset's open, post, close, current-row and reset signals all redraw the header, and
 * row changes in the discipline datasets redraw the chapters title. Showing the dialog opens any
 * closed dataset and returns to the first page. From then on, pageChanged holds the user on the
 * current page while the statements dataset is closed or empty, and refuses the third page until a
 * statement is chosen; m_page and m_turning carry that state between tab changes.
 */
#include "adjustment/ui/TFTadil.h"

#include "adjustment/TTDM.h"
#include "util/Prompter.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"
#include "util/ui/NamedButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Tab indices in the order the constructor adds the pages; pageChanged and showEvent compare
// currentIndex against them, so the addTab order must stay the same.
enum Page { Statements, Periods, Disciplines, Indices, Rows };

// Creates a named grid bound to ds that shows fields. With editable false, every cell is
// read-only; with editable true, the fields in readOnly still stay uneditable through GridColumns.
// The GridColumns instance is not stored here.
DBGrid *grid(const char *name, Dataset *ds, const QStringList &fields, QWidget *parent, bool editable = false,
             const QStringList &readOnly = {})
{
    auto *g = new DBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataset(ds);
    if (!editable)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new GridColumns(g, fields, readOnly);
    return g;
}

// Turns Latin-1 literals into a QStringList so field lists can be written as plain C strings.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

// m_adjustment works on the same two modules and receives the projectClosed callback by move.
TFTadil::TFTadil(TMDM &mdm, TTDM &tdm, std::function<bool()> projectClosed, QWidget *parent)
    : QDialog(parent), m_mdm(mdm), m_tdm(tdm), m_adjustment(mdm, tdm, std::move(projectClosed))
{
    setObjectName(QStringLiteral("TFTadil"));
    setWindowTitle(QStringLiteral("FTadil"));
    // Right-to-left so the Persian captions and the page layouts read in their own direction.
    setLayoutDirection(Qt::RightToLeft);

    LHeader = new QLabel(this);
    LHeader->setObjectName(QStringLiteral("LHeader"));
    LHeader->setFrameShape(QFrame::StyledPanel);
    LHeader->setContentsMargins(6, 4, 6, 4);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::East);
    PageControl1->addTab(statementsPage(), QStringLiteral("مرحله اول"));
    PageControl1->addTab(periodsPage(), QStringLiteral("مرحله دوم"));
    PageControl1->addTab(disciplinesPage(), QStringLiteral("مرحله سوم"));
    PageControl1->addTab(indicesPage(), QStringLiteral("شاخص ها"));
    PageControl1->addTab(rowsPage(), QStringLiteral("رديف هاي تعديل"));
    // Connected only after all tabs exist, so the currentChanged emitted when the first tab is
    // inserted does not reach pageChanged during construction.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFTadil::pageChanged);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LHeader);
    layout->addWidget(PageControl1, 1);

    Dataset *surats = tdm.ATSurats;
    // Any change to the statement rows or to their open state may change the chosen statement's
    // name, dates or amount, so each one redraws the header.
    for (auto signal : {&Dataset::opened, &Dataset::posted, &Dataset::closed})
        connect(surats, signal, this, &TFTadil::showHeader);
    connect(surats, &Dataset::currentChanged, this, &TFTadil::showHeader);
    connect(surats, &Dataset::modelReset, this, &TFTadil::showHeader);
    // The title follows the current discipline row, but showChaptersTitle reads only AQReshte.
    connect(tdm.ATReshte, &Dataset::currentChanged, this, &TFTadil::showChaptersTitle);
    connect(tdm.AQReshte, &Dataset::currentChanged, this, &TFTadil::showChaptersTitle);
    connect(tdm.AQReshte, &Dataset::modelReset, this, &TFTadil::showChaptersTitle);

    resize(980, 620);
    // Sets the header text once before any dataset signal has fired.
    showHeader();
}

QWidget *TFTadil::statementsPage()
{
    auto *page = new QWidget;
    // The statements grid is editable, except for the ID and MablaghTadil columns.
    DBGrid1 = grid("DBGrid1", m_tdm.ATSurats,
                   names({"ID", "Name", "StartDate", "EndDate", "ShakhesMabna", "MablaghTadil", "SoratvaziyatID"}), page,
                   true, names({"ID", "MablaghTadil"}));
    Button1 = namedButton("Button1", QStringLiteral("انتقال صورت وضعيت ها از ريز متره"), page);
    Button2 = namedButton("Button2", QStringLiteral("ويرايش صورت وضعيت"), page);
    Button3 = namedButton("Button3", QStringLiteral("انتخاب صورت وضعيت"), page);
    Button4 = namedButton("Button4", QStringLiteral("حذف صورت وضعيت"), page);
    Button5 = namedButton("Button5", QStringLiteral("صورت وضعيت جديد"), page);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3, Button4, Button5})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);

    Dataset *surats = m_tdm.ATSurats;
    DbGuard::onClick(Button1, [this] { m_adjustment.takeStatements(); });
    DbGuard::onClick(Button2, [this, surats] {
        // Edit and delete act only on an open, non-empty dataset, so a click with no rows does
        // nothing; appending only needs the dataset open. Focus moves to the grid so the user can
        // type straight into the edited or new row.
        if (surats->isActive() && !surats->isEmpty()) {
            surats->edit();
            DBGrid1->setFocus();
        }
    });
    DbGuard::onClick(Button3, [this] { m_adjustment.chooseStatement(); });
    DbGuard::onClick(Button4, [surats] {
        if (surats->isActive() && !surats->isEmpty())
            surats->remove();
    });
    DbGuard::onClick(Button5, [this, surats] {
        if (surats->isActive()) {
            surats->append();
            DBGrid1->setFocus();
        }
    });
    return page;
}

QWidget *TFTadil::periodsPage()
{
    auto *page = new QWidget;
    // The periods grid is editable by hand; Button6 fills it through formPeriods.
    DBGrid2 = grid("DBGrid2", m_tdm.ATProjDore, names({"Sal", "Dore", "RozDore", "RozKol"}), page, true);
    Button6 = namedButton("Button6", QStringLiteral("تشکيل دوره ها از روي تاريخ  شروع و پايان صورت وضعيت"), page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(DBGrid2, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(Button6);
    row->addStretch();
    layout->addLayout(row);
    DbGuard::onClick(Button6, [this] { m_adjustment.formPeriods(); });
    return page;
}

QWidget *TFTadil::disciplinesPage()
{
    auto *page = new QWidget;
    // Both discipline grids are read-only; only the chapters grid accepts edits.
    DBGrid3 = grid("DBGrid3", m_tdm.AQReshte, names({"name", "mablaghtadil"}), page);
    DBGrid4 = grid("DBGrid4", m_tdm.ATTdFahares, names({"Name", "Code"}), page);
    DBGrid5 = grid("DBGrid5", m_tdm.ATFasl, names({"No", "MablaghGhabli", "MablaghFeli"}), page, true);
    LChapters = new QLabel(page);
    LChapters->setObjectName(QStringLiteral("LChapters"));
    Button7 = namedButton("Button7", QStringLiteral("حذف"), page);
    Button8 = namedButton("Button8", QStringLiteral("<"), page);
    Button9 = namedButton("Button9", QStringLiteral("انتقال رشته و فصول از صورت وضعيت جاري به مبلغ فعلي"), page);
    Button10 = namedButton("Button10", QStringLiteral("پاک کردن کل"), page);
    Button11 = namedButton("Button11", QStringLiteral("انتقال رشته و فصول از صورت وضعيت جاري به مبلغ قبلي"), page);
    Button12 = namedButton("Button12", QStringLiteral("محاسبه مبلغ تعديل هر فصل و کل"), page);

    auto *projectDisciplines = new QVBoxLayout;
    projectDisciplines->addWidget(new QLabel(QStringLiteral("رشته هاي پروژه"), page));
    projectDisciplines->addWidget(DBGrid3, 1);
    projectDisciplines->addWidget(Button7);
    auto *add = new QVBoxLayout;
    add->addStretch();
    add->addWidget(Button8);
    add->addStretch();
    auto *indexDisciplines = new QVBoxLayout;
    indexDisciplines->addWidget(new QLabel(QStringLiteral("رشته هاي بانک شاخص"), page));
    indexDisciplines->addWidget(DBGrid4, 1);
    auto *chapters = new QVBoxLayout;
    chapters->addWidget(LChapters);
    chapters->addWidget(DBGrid5, 1);

    auto *top = new QHBoxLayout;
    top->addLayout(projectDisciplines, 3);
    top->addLayout(add);
    top->addLayout(indexDisciplines, 2);
    top->addLayout(chapters, 4);
    auto *buttons = new QGridLayout;
    buttons->addWidget(Button9, 0, 0);
    buttons->addWidget(Button11, 0, 1);
    buttons->addWidget(Button10, 1, 0);
    buttons->addWidget(Button12, 1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    DbGuard::onClick(Button7, [this] {
        // selectedCode gives 0 when no row is current, so a click without a selection does
        // nothing; a row whose Code is 0 is ignored the same way.
        const qint64 code = selectedCode(DBGrid3, QStringLiteral("Code"));
        if (code)
            m_adjustment.removeDiscipline(code);
    });
    DbGuard::onClick(Button8, [this] {
        const qint64 code = selectedCode(DBGrid4, QStringLiteral("Code"));
        if (code)
            m_adjustment.addDiscipline(code);
    });
    DbGuard::onClick(Button9, [this] { m_adjustment.transferCurrent(); });
    DbGuard::onClick(Button10, [this] { m_adjustment.clearDisciplines(); });
    DbGuard::onClick(Button11, [this] { m_adjustment.transferPrevious(); });
    DbGuard::onClick(Button12, [this] { m_adjustment.compute(); });
    return page;
}

QWidget *TFTadil::indicesPage()
{
    auto *page = new QWidget;
    // The indices grid is editable, while the adjustment rows grid is only shown.
    DBGrid6 = grid("DBGrid6", m_tdm.ATSectionIndex, names({"FaharesId", "SectionCode", "Year", "Semester", "Value"}),
                   page, true);
    DBGrid7 = grid("DBGrid7", m_tdm.AQTadil,
                   names({"name", "Fasl.No", "Sal", "Dore", "MablaghGHabli", "MablaghFeli", "RozDore", "RozKol",
                          "ShakheseMabna", "value"}),
                   page);
    Button13 = namedButton("Button13", QStringLiteral("بازخواني رديف هاي تعديل"), page);
    auto *layout = new QHBoxLayout(page);
    auto *indices = new QVBoxLayout;
    indices->addWidget(new QLabel(QStringLiteral("شاخص ها"), page));
    indices->addWidget(DBGrid6, 1);
    auto *rows = new QVBoxLayout;
    rows->addWidget(new QLabel(QStringLiteral("رديف هاي تعديل"), page));
    rows->addWidget(DBGrid7, 1);
    rows->addWidget(Button13, 0, Qt::AlignLeading);
    layout->addLayout(indices, 2);
    layout->addLayout(rows, 3);
    DbGuard::onClick(Button13, [this] {
        // Closing and reopening runs AQTadil's query again, so the grid shows the rows as they now
        // stand.
        m_tdm.AQTadil->close();
        m_tdm.AQTadil->open();
    });
    return page;
}

QWidget *TFTadil::rowsPage()
{
    auto *page = new QWidget;
    DBGrid8 = grid("DBGrid8", m_tdm.ATQTadilProj,
                   names({"Fasl.No", "Reshte.No", "Sal", "Dore", "MablaghGhabli", "MablaghFeli"}), page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(DBGrid8);
    return page;
}

// Reads field from the current row of the grid's dataset. It returns 0 when the grid has no
// dataset, the dataset is closed or no row is current; callers treat 0 as nothing selected.
qint64 TFTadil::selectedCode(const DBGrid *g, const QString &field) const
{
    const Dataset *ds = g->dataset();
    if (!ds || !ds->isActive() || ds->currentIndex() < 0)
        return 0;
    return ds->asInt(field);
}

void TFTadil::showEvent(QShowEvent *event)
{
    // Opens each of the nine datasets the pages bind to that is not already active.
    for (Dataset *ds : {static_cast<Dataset *>(m_tdm.ATSurats), static_cast<Dataset *>(m_tdm.ATProjDore),
                        static_cast<Dataset *>(m_tdm.ATReshte), static_cast<Dataset *>(m_tdm.ATFasl),
                        static_cast<Dataset *>(m_tdm.AQReshte), static_cast<Dataset *>(m_tdm.ATTdFahares),
                        static_cast<Dataset *>(m_tdm.ATSectionIndex), static_cast<Dataset *>(m_tdm.AQTadil),
                        static_cast<Dataset *>(m_tdm.ATQTadilProj)})
        if (!ds->isActive())
            ds->tryOpen();
    // Switching tabs goes through pageChanged, which itself shows all statements on the first
    // page; when that page is already current no signal fires, so the call is made directly.
    if (PageControl1->currentIndex() != Statements)
        PageControl1->setCurrentIndex(Statements); // shows every statement
    else
        m_adjustment.showAllStatements();
    QDialog::showEvent(event);
}

void TFTadil::pageChanged(int index)
{
    // turnTo's own setCurrentIndex emits currentChanged again, and this flag makes that nested
    // call return at once.
    if (m_turning)
        return;
    // Sets the tab without running the checks below and records it as the page in effect.
    const auto turnTo = [this](int page) {
        m_turning = true;
        PageControl1->setCurrentIndex(page);
        m_turning = false;
        m_page = page;
    };
    const Dataset &surats = *m_tdm.ATSurats;
    // The same page chosen again passes this check. For example, on page 0 with an empty
    // statements dataset, choosing page 1 turns back to 0 and tells the user to add a statement
    // row.
    if (m_page != index && (!surats.isActive() || surats.isEmpty())) {
        turnTo(m_page);
        Prompter::instance().message(QStringLiteral("لطفاً يک رديف در صورت وضعيت اضاف کنيد"));
        return;
    }
    // Only the disciplines page needs a chosen statement, and a refusal here goes to the
    // statements page rather than back to the previous one.
    if (index == Disciplines && !m_adjustment.isChosen()) {
        turnTo(Statements);
        m_adjustment.showAllStatements();
        Prompter::instance().message(QStringLiteral("يک صورت وضعيت انتخاب کنيد"));
        return;
    }
    m_page = index;
    // Only the statements and disciplines pages reload their data on entry; the other pages just
    // record the new index.
    DbGuard::run([&] {
        if (index == Statements)
            m_adjustment.showAllStatements();
        else if (index == Disciplines)
            m_adjustment.showChosenDisciplines();
    });
}

void TFTadil::showHeader()
{
    // With no chosen statement, the header shows a fixed notice and nothing else.
    if (!m_adjustment.isChosen()) {
        LHeader->setText(QStringLiteral("صورت وضعيتي براي تعديل انتخاب نشده است"));
        return;
    }
    const Dataset &surats = *m_tdm.ATSurats;
    // row is -1 when the dataset is closed or no statement has the chosen ID, and then only the
    // code and number are shown.
    const int row = surats.isActive() ? surats.find({QStringLiteral("ID")}, {QVariant::fromValue<qlonglong>(m_adjustment.CurntID1)}) : -1;
    QString text = QStringLiteral("صورت وضعيت تعديل: کد %1، شماره صورت وضعيت %2").arg(m_adjustment.CurntID1).arg(m_adjustment.CurSuratNo1);
    if (row >= 0) {
        text += QStringLiteral("، %1، از %2 تا %3، مبلغ تعديل %4")
                    .arg(surats.valueAt(row, QStringLiteral("Name")).toString())
                    .arg(Dataset::toInt(surats.valueAt(row, QStringLiteral("StartDate"))))
                    .arg(Dataset::toInt(surats.valueAt(row, QStringLiteral("EndDate"))))
                    .arg(QLocale(QLocale::English).toString(Dataset::toInt(surats.valueAt(row, QStringLiteral("MablaghTadil")))));
    }
    // The prior statement is named only when it differs from the chosen one.
    if (m_adjustment.PriorID != m_adjustment.CurntID1)
        text += QStringLiteral("؛ صورت وضعيت قبلي: کد %1").arg(m_adjustment.PriorID);
    LHeader->setText(text);
}

void TFTadil::showChaptersTitle()
{
    const Dataset &d = *m_tdm.AQReshte;
    // With AQReshte closed or no current row, the label keeps only its fixed prefix.
    const QString name = d.isActive() && d.currentIndex() >= 0 ? d.asString(QStringLiteral("name")) : QString();
    LChapters->setText(QStringLiteral("فصل هاي") + QLatin1Char(' ') + name);
}
