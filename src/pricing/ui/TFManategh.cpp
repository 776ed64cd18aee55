/*
 * Dialog that makes its own RegionalCoefficients, opens Manategh.mdb under the program path, and
 * shows the provinces and their coefficients in two read-only grids. The combo box holds "all"
 * plus each discipline, with its code as item data. Changing the choice calls showDiscipline with
 * that code, so 0 removes the filter.
 */
#include "pricing/ui/TFManategh.h"

#include "pricing/RegionalCoefficients.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"
#include "util/ui/DBGrid.h"
#include "util/ui/GridColumns.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFManategh::TFManategh(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFManategh"));
    setWindowTitle(QStringLiteral("مناطق"));
    setLayoutDirection(Qt::RightToLeft);

    m_regions = new RegionalCoefficients(this);
    // Opened in the constructor; if the file cannot be read, the grids stay empty and the combo
    // box holds only the "all" entry.
    m_regions->open(ufile::progPath(QStringLiteral("DB/Manategh.mdb")));

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(m_regions->ATOstanha);
    // Both grids are read-only; the user only reads a coefficient from them.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new GridColumns(DBGrid1, {QStringLiteral("ProvinceName")});

    DBGrid2 = new DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(m_regions->ATQManategh);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new GridColumns(DBGrid2, {QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Coef")});

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    fillDisciplines();
    // Connected after filling, so adding the items sets no filter; the first entry's 0 matches
    // showDiscipline's starting value.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { m_regions->showDiscipline(ComboBox1->currentData().toLongLong()); });

    auto *provinces = new QGroupBox(QStringLiteral("استانها"), this);
    auto *provincesLayout = new QVBoxLayout(provinces);
    provincesLayout->addWidget(DBGrid1);

    auto *coefficients = new QGroupBox(QStringLiteral("ضريب منطقه"), this);
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("رشته"), coefficients));
    choice->addWidget(ComboBox1, 1);
    auto *coefficientsLayout = new QVBoxLayout(coefficients);
    coefficientsLayout->addLayout(choice);
    coefficientsLayout->addWidget(DBGrid2, 1);

    // Right to left: the provinces on the right, their coefficients beside them.
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(provinces, 2);
    layout->addWidget(coefficients, 3);
    resize(720, 520);
}

void TFManategh::fillDisciplines()
{
    // Its data 0 is the code that disciplineFilter turns into no filter.
    ComboBox1->addItem(QStringLiteral("همه"), 0);
    for (const auto &[code, name] : m_regions->disciplines())
        ComboBox1->addItem(name, code);
}
