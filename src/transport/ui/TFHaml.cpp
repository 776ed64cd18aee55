/*
 * Builds the transport dialog and wires its four buttons to one Transport object. A read-only grid
 * shows the materials. A second grid and a navigator edit their sources, with a road-type delegate
 * on RoadTyp. A third read-only grid shows the places, and its current row is the target of
 * generation. showEvent opens any of the three datasets not yet active. generate() passes the
 * current place ID, or 0, and closes the dialog only when rows were written.
 */
#include "transport/ui/TFHaml.h"

#include "data/TMDM.h"
#include "transport/ui/RoadTypeDelegate.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DBNavigator.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFHaml::TFHaml(TMDM &mdm, QWidget *parent) : QDialog(parent), m_mdm(mdm), m_transport(mdm)
{
    setObjectName(QStringLiteral("TFHaml"));
    setWindowTitle(QStringLiteral("حمل"));
    setLayoutDirection(Qt::RightToLeft);

    // The captions are set on the datasets themselves, not on the grids.
    Dataset *materials = mdm.ATProjHamlMats;
    materials->setCaption(QStringLiteral("Name"), QStringLiteral("نام مواد حمل شده"));
    materials->setCaption(QStringLiteral("Val"), QStringLiteral("مقدار"));
    Dataset *sources = mdm.ATProjHamlMatsDet;
    sources->setCaption(QStringLiteral("SourceName"), QStringLiteral("نام منبع"));
    sources->setCaption(QStringLiteral("Val"), QStringLiteral("مقدار حمل شده از اين منبع"));
    sources->setCaption(QStringLiteral("Dist"), QStringLiteral("مسافت"));
    sources->setCaption(QStringLiteral("RoadTyp"), QStringLiteral("نوع جاده"));

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(materials);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers); // totals come from the measurement
    new GridColumns(DBGrid1, {QStringLiteral("Name"), QStringLiteral("Val")});

    DBGrid2 = new DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(sources);
    new GridColumns(DBGrid2, {QStringLiteral("SourceName"), QStringLiteral("Val"), QStringLiteral("Dist"),
                              QStringLiteral("RoadTyp")});
    auto *road = new RoadTypeDelegate(DBGrid2);
    // The RoadTyp column is only known once the dataset has fields, so the delegate is attached
    // now if possible and again on every open; a missing column leaves the default editor.
    const auto offerRoadTypes = [this, sources, road] {
        const int column = sources->columnOfField(QStringLiteral("RoadTyp"));
        if (column >= 0)
            DBGrid2->setItemDelegateForColumn(column, road);
    };
    offerRoadTypes();
    // Using road as context ties the connection's lifetime to the delegate, which DBGrid2 owns.
    connect(sources, &Dataset::opened, road, offerRoadTypes);
    DBNavigator1 = new DBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setDataset(sources);
    DBNavigatorMakeFarsi(DBNavigator1);

    DBGrid3 = new DBGrid(this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setDataset(mdm.ATPlaces);
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new GridColumns(DBGrid3, {QStringLiteral("PlaceName")});

    Button1 = new QPushButton(QStringLiteral("يافتن مقادير حمل"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("کنترل و باز سازي مقادير جز"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("ايجاد رديفهاي حمل در ريز متره"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("پاک کردن حمل و شروع مجدد"), this);
    Button4->setObjectName(QStringLiteral("Button4"));

    auto *grids = new QGridLayout;
    auto *placesTitle = new QLabel(QStringLiteral("زير پروژه ها"), this);
    // Materials span the two left rows, sources and navigator share the right column, and the
    // places grid runs across the bottom under its title.
    grids->addWidget(DBGrid1, 0, 0, 2, 1);
    grids->addWidget(DBGrid2, 0, 1);
    grids->addWidget(DBNavigator1, 1, 1);
    grids->addWidget(placesTitle, 2, 0, 1, 2);
    grids->addWidget(DBGrid3, 3, 0, 1, 2);
    // The columns share width 2:3, and the grid row gets three times the places row's height.
    grids->setColumnStretch(0, 2);
    grids->setColumnStretch(1, 3);
    grids->setRowStretch(0, 3);
    grids->setRowStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        buttons->addWidget(b);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);

    // Each button calls a Transport command through DbGuard; only generation goes through the
    // dialog's own method.
    DbGuard::onClick(Button1, [this] { m_transport.findQuantities(); });
    DbGuard::onClick(Button2, [this] { m_transport.rebuildSplit(); });
    DbGuard::onClick(Button3, [this] { generate(); });
    DbGuard::onClick(Button4, [this] { m_transport.clear(); });

    resize(900, 560);
}

void TFHaml::showEvent(QShowEvent *event)
{
    // Only inactive datasets are opened, so open ones keep their current rows.
    for (Dataset *d : {static_cast<Dataset *>(m_mdm.ATProjHamlMats), static_cast<Dataset *>(m_mdm.ATProjHamlMatsDet),
                       static_cast<Dataset *>(m_mdm.ATPlaces)})
        if (!d->isActive())
            d->tryOpen();
    QDialog::showEvent(event);
}

void TFHaml::generate()
{
    const Dataset &places = *m_mdm.ATPlaces;
    // No active dataset or current row gives 0, and Transport::generate then shows the no-place
    // message.
    const qint64 place = places.isActive() && places.currentIndex() >= 0 ? places.asInt(QStringLiteral("ID")) : 0;
    // A false result leaves the dialog open.
    if (m_transport.generate(place))
        accept();
}
