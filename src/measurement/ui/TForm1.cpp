/*
 * Shows the related items of one measurement item as a scrolling list of framed panels, built from
 * TMDM's AQ query, one per record, each with its code, a tick and its description. showFor has
 * RelatedItems load the item and then rebuilds the list. AQ's opened signal also triggers a
 * rebuild, so any reopening of the query redraws the list. A tick writes through
 * RelatedItems::setTicked by the record's ID. Add passes the shared MeasurementEntry to addTicked
 * and closes the window unless that stopped.
 */
#include "measurement/ui/TForm1.h"

#include "data/TMDM.h"
#include "util/db/QueryDataset.h"
#include "util/ui/DbGuard.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The scroll area's minimum height is 6 × (64 + 2) + 4 = 400 pixels, where 2 is the list spacing.
// The window opens at 400 + 110 = 510 pixels high.
const int VisiblePanels = 6;
const int PanelHeight = 64;

} // namespace

TForm1::TForm1(TMDM &mdm, MeasurementEntry &entry, QWidget *parent)
    : QWidget(parent, Qt::Window), m_mdm(mdm), m_entry(entry), m_items(mdm)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("آيتم هاي مرتبط"));
    setLayoutDirection(Qt::RightToLeft);

    // rebuild uses the same width formula, so each panel's code lines up under this header.
    const int codeWidth = fontMetrics().horizontalAdvance(QStringLiteral("شماره آيتم مرتبط")) + 16;
    auto *heads = new QHBoxLayout;
    auto *codeHead = new QLabel(QStringLiteral("شماره آيتم مرتبط"), this);
    codeHead->setFixedWidth(codeWidth);
    heads->addWidget(codeHead);
    heads->addSpacing(28); // over the ticks
    heads->addWidget(new QLabel(QStringLiteral("شرح آيتم"), this), 1);

    m_list = new QWidget;
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(2);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_list);
    m_scroll->setMinimumHeight(VisiblePanels * (PanelHeight + 2) + 4);

    Button1 = new QPushButton(QStringLiteral("اضافه کردن"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("انصراف"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heads);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(buttons);

    DbGuard::onClick(Button1, [this] { add(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(mdm.AQ, &Dataset::opened, this, &TForm1::rebuild);

    resize(640, m_scroll->minimumHeight() + 110);
}

void TForm1::showFor(qint64 item)
{
    DbGuard::run([&] { m_items.showFor(item); });
    rebuild();
    show();
    raise();
    activateWindow();
}

void TForm1::rebuild()
{
    // Empties the layout, including the stretch added at the end of the last build. The stretch
    // item has no widget, and deleting a null widget does nothing.
    while (QLayoutItem *old = m_listLayout->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    const Dataset *aq = m_mdm.AQ;
    const int codeWidth = fontMetrics().horizontalAdvance(QStringLiteral("شماره آيتم مرتبط")) + 16;
    // When AQ is closed, no panels are built and the empty-list message is shown instead.
    for (int row = 0; aq->isActive() && row < aq->recordCount(); ++row) {
        auto *panel = new QFrame(m_list);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFixedHeight(PanelHeight);
        auto *code = new QLabel(aq->valueAt(row, QStringLiteral("masterItemDet")).toString(), panel);
        code->setObjectName(QStringLiteral("Code"));
        code->setFixedWidth(codeWidth);
        auto *tick = new QCheckBox(panel);
        tick->setObjectName(QStringLiteral("Status"));
        tick->setChecked(Dataset::toBool(aq->valueAt(row, QStringLiteral("Status"))));
        auto *desc = new QLabel(aq->valueAt(row, QStringLiteral("Desc")).toString(), panel);
        desc->setWordWrap(true);
        desc->setToolTip(desc->text());
        desc->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        auto *l = new QHBoxLayout(panel);
        l->addWidget(code);
        l->addWidget(tick);
        l->addWidget(desc, 1);
        const qint64 relsId = Dataset::toInt(aq->valueAt(row, QStringLiteral("ID")));
        // Each tick captures its record's ID by value rather than a row number, so a later rebuild
        // cannot make it write to a different record.
        connect(tick, &QCheckBox::toggled, this, [this, relsId](bool on) {
            DbGuard::run([&] { m_items.setTicked(relsId, on); });
        });
        m_listLayout->addWidget(panel);
    }
    // The layout can only be empty here if no panel was added, because the stretch is added after
    // this check.
    if (m_listLayout->isEmpty())
        m_listLayout->addWidget(new QLabel(QStringLiteral("براي اين آيتم آيتم مرتبطي ثبت نشده است."), m_list));
    m_listLayout->addStretch();
    m_scroll->verticalScrollBar()->setValue(0);
}

void TForm1::add()
{
    // The list is rebuilt from AQ after adding. The window stays open when addTicked reports that
    // it stopped.
    const RelatedItems::Added added = m_items.addTicked(m_entry);
    rebuild();
    if (!added.stopped)
        close();
}
