/*
 * Builds the chapters-and-disciplines dialog. It has a read-only grid of the project's
 * disciplines, five edits bound to the discipline dataset's figures, and a read-only grid of
 * chapters. Four buttons each run one ChapterFormation operation under DbGuard. The grids and
 * edits all work on datasets owned by the data module. exec opens or refreshes both datasets
 * before the modal loop starts. done posts any pending discipline edit and lifts the filter on
 * AQProjAnalyse before the dialog closes.
 */
#include "analysis/ui/TFAnalChapters.h"

#include "analysis/ChapterFormation.h"
#include "data/TMDM.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/FieldBinder.h"
#include "util/ui/GridColumns.h"
#include "util/ui/NamedButton.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One display pattern shared by all seven money columns: five in the chapter dataset and two in
// the discipline dataset.
const QString MoneyFormat = QStringLiteral("#,##0");

} // namespace

TFAnalChapters::TFAnalChapters(TMDM &mdm, QWidget *parent) : QDialog(parent), m_mdm(mdm)
{
    setObjectName(QStringLiteral("TFAnalChapters"));
    setWindowTitle(QStringLiteral("فصلها و رشته ها"));
    setLayoutDirection(Qt::RightToLeft);
    resize(1100, 600);

    Dataset *disciplines = mdm.ATFaharesProj;
    // The order matters. Entry i is bound to the edit stored through edits[i], so Percent goes to
    // DBEdit1 and ZaribTadilAnalyse goes to DBEdit5. The list must not grow past the five slots of
    // that array.
    const QList<QPair<QString, QString>> disciplineFields{{QStringLiteral("Percent"), QStringLiteral("درصد براورد از کل")},
                                                          {QStringLiteral("ZaribPeyman"), QStringLiteral("درصد پيمانکار")},
                                                          {QStringLiteral("MablaghBaravord"), QStringLiteral("مبلغ برآورد")},
                                                          {QStringLiteral("MablaghPK"), QStringLiteral("مبلغ پيمانکار")},
                                                          {QStringLiteral("ZaribTadilAnalyse"), QStringLiteral("ضريب تعديل آناليز")}};
    // The discipline grid shows only the Name column, so its caption is the only one set here.
    disciplines->setCaption(QStringLiteral("Name"), QStringLiteral("رشته"));
    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(disciplines);
    // The grid is only for picking a discipline. Its figures are typed in the bound edits below,
    // and done posts them.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new GridColumns(DBGrid1, {QStringLiteral("Name")});

    auto *fields = new QFormLayout;
    // Pointers to the members let the loop store each new edit in its named field.
    QLineEdit **edits[] = {&DBEdit1, &DBEdit2, &DBEdit3, &DBEdit4, &DBEdit5};
    for (int i = 0; i < disciplineFields.size(); ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        // Binds the edit to its discipline field so it shows and writes the dataset's current row.
        new FieldBinder(e, disciplines, disciplineFields[i].first);
        *edits[i] = e;
        fields->addRow(disciplineFields[i].second, e);
    }

    Dataset *chapters = mdm.ATAnalChapters;
    const QList<QPair<QString, QString>> chapterColumns{{QStringLiteral("ChapterNo"), QStringLiteral("شماره")},
                                                        {QStringLiteral("ChapterName"), QStringLiteral("نام فصل")},
                                                        {QStringLiteral("Rows"), QStringLiteral("تعداد رديف")},
                                                        {QStringLiteral("AnalRows"), QStringLiteral("تعداد رديف آناليزي")},
                                                        {QStringLiteral("Percent"), QStringLiteral("درصد پيمانکار")},
                                                        {QStringLiteral("BaravordPercent"), QStringLiteral("درصد برآورد از کل")},
                                                        {QStringLiteral("Paye"), QStringLiteral("مبلغ پايه")},
                                                        {QStringLiteral("GPaye"), QStringLiteral("مبلغ غير پايه")},
                                                        {QStringLiteral("Baravord65"), QStringLiteral("برآورد 65 درصد")},
                                                        {QStringLiteral("Pishnahad65"), QStringLiteral("قيمت پيمانکار 65 درصد")},
                                                        {QStringLiteral("MablaghPK"), QStringLiteral("مبلغ پيمانکار")}};
    // Collects the eleven field names in caption order, so the chapter grid lists its columns in
    // that order.
    QStringList shown;
    for (const auto &[field, caption] : chapterColumns) {
        chapters->setCaption(field, caption);
        shown << field;
    }
    for (const char *money : {"Paye", "GPaye", "Baravord65", "Pishnahad65", "MablaghPK"})
        chapters->setDisplayFormat(QString::fromLatin1(money), MoneyFormat);
    // The estimate's share is shown with three decimals and the contractor's percent with four.
    chapters->setDisplayFormat(QStringLiteral("BaravordPercent"), QStringLiteral("0.000"));
    chapters->setDisplayFormat(QStringLiteral("Percent"), QStringLiteral("0.0000"));
    disciplines->setDisplayFormat(QStringLiteral("MablaghBaravord"), MoneyFormat);
    disciplines->setDisplayFormat(QStringLiteral("MablaghPK"), MoneyFormat);
    DBGrid2 = new DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(chapters);
    // The figures come from the operations below; nobody types them.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *chapterGrid = new GridColumns(DBGrid2, shown);
    // Two title lines give room for the long captions, such as the 65-percent contractor price.
    chapterGrid->setTitleLines(2);

    Button1 = namedButton("Button1", QStringLiteral("پاک فصول"), this);
    Button2 = namedButton("Button2", QStringLiteral("ايجاد"), this);
    Button3 = namedButton("Button3", QStringLiteral("اختصاص درصدها به صورت وزني به ساير فصول"), this);
    Button4 = namedButton("Button4", QStringLiteral("اختصاص درصدها به صورت وزني به ساير رشته ها"), this);
    // Each click builds a fresh ChapterFormation over the data module. The four buttons clear
    // chapters, form them, spread percentages by weight to the other chapters, and spread them to
    // the other disciplines.
    DbGuard::onClick(Button1, [this] { ChapterFormation(m_mdm).clearChapters(); });
    DbGuard::onClick(Button2, [this] { ChapterFormation(m_mdm).form(); });
    DbGuard::onClick(Button3, [this] { ChapterFormation(m_mdm).spreadToChapters(); });
    DbGuard::onClick(Button4, [this] { ChapterFormation(m_mdm).spreadToDisciplines(); });

    auto *disciplineBox = new QGroupBox(QStringLiteral("رشته ها"), this);
    auto *disciplineLayout = new QVBoxLayout(disciplineBox);
    disciplineLayout->addWidget(DBGrid1, 1);
    disciplineLayout->addLayout(fields);

    auto *top = new QHBoxLayout;
    // Stretch factors 1 and 3 give the chapter grid three quarters of the width.
    top->addWidget(disciplineBox, 1);
    top->addWidget(DBGrid2, 3);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        buttons->addWidget(b);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

// The datasets are prepared before the modal loop, so every showing reads the figures the
// operations last wrote.
int TFAnalChapters::exec()
{
    DbGuard::run([this] {
        // The casts give the braced list a single element type.
        for (Dataset *ds : {static_cast<Dataset *>(m_mdm.ATFaharesProj), static_cast<Dataset *>(m_mdm.ATAnalChapters)})
            ds->isActive() ? ds->refresh() : ds->open();
    });
    return QDialog::exec();
}

// accept, reject and the close box all end here, so every way out posts the edit and lifts the
// filter.
void TFAnalChapters::done(int result)
{
    // A coefficient still being typed is kept, as leaving the row would keep it.
    DbGuard::run([this] {
        if (m_mdm.ATFaharesProj->isEditing())
            m_mdm.ATFaharesProj->post();
        // The analysed-items query is left unfiltered whenever this dialog closes.
        m_mdm.AQProjAnalyse->setFiltered(false);
    });
    QDialog::done(result);
}
