/*
 * Builds the modal project-settings dialog as four tabs, each a grid bound to a dataset shared
 * through TMDM, with buttons that call dataset operations or ProjectSettings rules inside DbGuard.
 * nameFields puts captions and formats on the datasets before any page binds a grid to them. The
 * chapter-coefficient window is created once, as a child, and only shown on demand. A
 * non-spontaneous show tells the settings and reloads the logo, and every close goes through done,
 * which asks m_settings.tryClose(). The report logo lives as a file at DataFolder::logoPath():
 * loadLogo reads it into Image1 and chooseLogo replaces it.
 */
#include "pricing/ui/TFProjSettings.h"

#include "util/ui/SiblingWindow.h"
#include "analysis/ui/AnalysisTablePreview.h"
#include "analysis/ui/TFAnalaysisDetail.h"
#include "data/TMDM.h"
#include "pricing/ui/TFProjFaharesChaptersCoef.h"
#include "util/Prompter.h"
#include "util/db/DbError.h"
#include "util/db/TableDataset.h"
#include "util/DataFolder.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/GridColumns.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The ten coefficients of a discipline in the order of the grid, the five base ones first.
struct Coefficient
{
    QString field;
    QString caption;
    bool base;
};
// Built once on first call and then shared. Its order drives both the captions set in nameFields
// and the column order of the disciplines grid. The base flag decides which fields get the
// four-decimal display format; the others keep the dataset's own format.
const QList<Coefficient> &coefficients()
{
    static const QList<Coefficient> list{
        {QStringLiteral("ZaribPeyman"), QStringLiteral("ضريب پيمان"), true},
        {QStringLiteral("ZaribBalaSari"), QStringLiteral("ضريب بالاسري"), true},
        {QStringLiteral("ZaribMantaghe"), QStringLiteral("ضريب منطقه"), true},
        {QStringLiteral("ZaribTajhizKargah"), QStringLiteral("ضريب تجهيز"), true},
        {QStringLiteral("ZaribSayer"), QStringLiteral("ساير ضرايب"), true},
        {QStringLiteral("ZaribPeymanS"), QStringLiteral("ضريب پيمان غير پايه"), false},
        {QStringLiteral("ZaribBalaSariS"), QStringLiteral("ضريب بالا سري غير پايه"), false},
        {QStringLiteral("ZaribMantagheS"), QStringLiteral("ضريب منطقه غير پايه"), false},
        {QStringLiteral("ZaribTajhizKargahS"), QStringLiteral("ضريب تجهيز غير پايه"), false},
        {QStringLiteral("ZaribSayerS"), QStringLiteral("ضريب ساير غير پايه"), false}};
    return list;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    // Auto-default is off so that Enter pressed in a grid cell does not press whichever button
    // last had focus.
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

DBGrid *grid(const QString &name, Dataset *dataset, QWidget *parent)
{
    // Unlike the browser's grids these are left editable, so each page restricts editing itself
    // where it needs to.
    auto *g = new DBGrid(parent);
    g->setObjectName(name);
    g->setDataset(dataset);
    return g;
}

// A row of buttons starting at the reading side.
QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *b : buttons)
        row->addWidget(b);
    // The stretch after the buttons pushes them to the start of the row, which is the right side
    // in this right-to-left dialog.
    row->addStretch();
    return row;
}

} // namespace

TFProjSettings::TFProjSettings(TMDM &mdm, ProjectSession &session, QWidget *parent)
    : QDialog(parent), m_mdm(mdm), m_settings(mdm, session)
{
    setObjectName(QStringLiteral("TFProjSettings"));
    setWindowTitle(QStringLiteral("تنظيمات پروژه"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    // Must run before the pages below bind their grids, as nameFields requires.
    nameFields();
    m_chapters = new TFProjFaharesChaptersCoef(mdm, m_settings, this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(disciplinesPage(), QStringLiteral("فهارس و ضرايب"));
    PageControl1->addTab(parametersPage(), QStringLiteral("مشخصات قرارداد"));
    PageControl1->addTab(reportPage(), QStringLiteral("تنظيمات گزارش ها"));
    PageControl1->addTab(analysedItemsPage(), QStringLiteral("آناليزي ها"));
    // Each tab switch tells the settings, whichever tab is chosen.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { DbGuard::run([this] { m_settings.pageChanged(); }); });

    QPushButton *ok = button(QStringLiteral("Button13"), QStringLiteral("تاييد"), this);
    DbGuard::onClick(ok, [this] { accept(); });
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);

    // Runs after reportPage has created Image1, which it writes to; calling it earlier would use
    // an unset pointer.
    loadLogo();
    resize(1180, 580);
}

// Titles and formats go on the datasets before any grid binds to them, so that a grid
// made before the project opens already counts their columns.
void TFProjSettings::nameFields()
{
    Dataset *lists = m_mdm.ATFahares;
    lists->setCaption(QStringLiteral("Name"), QStringLiteral("رشته"));
    lists->setCaption(QStringLiteral("Code"), QStringLiteral("کد"));
    Dataset *chosen = m_mdm.ATFaharesProj;
    chosen->setCaption(QStringLiteral("Code"), QStringLiteral("کد"));
    chosen->setCaption(QStringLiteral("Name"), QStringLiteral("رشته"));
    for (const Coefficient &c : coefficients()) {
        chosen->setCaption(c.field, c.caption);
        if (c.base)
            chosen->setDisplayFormat(c.field, QStringLiteral("#0.0000"));
    }
    Dataset *items = m_mdm.ATProjAnayse;
    items->setCaption(QStringLiteral("MasterItem"), QStringLiteral("آيتم"));
    items->setCaption(QStringLiteral("phiP"), QStringLiteral("بهاي واحد"));
    items->setDisplayFormat(QStringLiteral("phiP"), QStringLiteral("#,##0"));
}

QWidget *TFProjSettings::disciplinesPage()
{
    auto *page = new QWidget;
    Dataset *lists = m_mdm.ATFahares;
    Dataset *chosen = m_mdm.ATFaharesProj;
    // Two identity columns followed by the ten coefficient fields gives twelve columns, in the
    // order of coefficients().
    QStringList columns{QStringLiteral("Code"), QStringLiteral("Name")};
    for (const Coefficient &c : coefficients())
        columns << c.field;

    // Right: the year's price lists, to add from.
    DBGrid2 = grid(QStringLiteral("DBGrid2"), lists, page);
    // The price lists are only chosen from here; adding a discipline goes through BitBtn1 and the
    // settings rule.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new GridColumns(DBGrid2, {QStringLiteral("Name"), QStringLiteral("Code")});
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("اضافه کردن رشته"), page);
    DbGuard::onClick(BitBtn1, [this] { m_settings.addDiscipline(); });
    auto *right = new QWidget(page);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(DBGrid2, 1);
    rightLayout->addLayout(buttonRow({BitBtn1}));

    // Left: the project's disciplines with their coefficients. The code and name come from
    // the price list and tie the discipline to its chapters, so they are not typed over.
    DBGrid1 = grid(QStringLiteral("DBGrid1"), chosen, page);
    auto *coefficientColumns = new GridColumns(DBGrid1, columns, {QStringLiteral("Code"), QStringLiteral("Name")});
    // Two header lines give room for the longer non-base captions.
    coefficientColumns->setTitleLines(2);
    QPushButton *edit = button(QStringLiteral("Button1"), QStringLiteral("ويرايش"), page);
    QPushButton *save = button(QStringLiteral("Button2"), QStringLiteral("ذخيره"), page);
    QPushButton *cancel = button(QStringLiteral("Button3"), QStringLiteral("انصراف"), page);
    QPushButton *remove = button(QStringLiteral("Button4"), QStringLiteral("حذف"), page);
    // Edit, cancel and remove act on the dataset directly. Save goes through saveDiscipline so
    // that a rejected value leaves the row in editing.
    DbGuard::onClick(edit, [chosen] { chosen->edit(); });
    DbGuard::onClick(save, [this] { saveDiscipline(); });
    DbGuard::onClick(cancel, [chosen] { chosen->cancel(); });
    DbGuard::onClick(remove, [chosen] { chosen->remove(); });
    Button32 = button(QStringLiteral("Button32"), QStringLiteral("انتخاب ضرايب پيش فرض آيتمهاي هر فصل"), page);
    // show, raise and activate also bring the window forward when it is already open behind the
    // dialog, so a second click never makes a second window.
    DbGuard::onClick(Button32, [this] {
        m_chapters->show();
        m_chapters->raise();
        m_chapters->activateWindow();
    });
    auto *left = new QWidget(page);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(DBGrid1, 1);
    leftLayout->addLayout(buttonRow({edit, save, cancel, remove}));
    leftLayout->addLayout(buttonRow({Button32}));

    // The price-list side keeps a fixed width, and the coefficient grid takes the rest of the page
    // through its stretch factor.
    right->setFixedWidth(280);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(right);
    layout->addWidget(left, 1);
    return page;
}

QWidget *TFProjSettings::parametersPage()
{
    auto *page = new QWidget;
    Dataset *params = m_mdm.ATProjParams;
    DBGrid3 = grid(QStringLiteral("DBGrid3"), params, page);
    // Caption is passed in the second list, as Code and Name are for the disciplines grid, so only
    // the Value column is meant to be typed in.
    new GridColumns(DBGrid3, {QStringLiteral("Caption"), QStringLiteral("Value")}, {QStringLiteral("Caption")});

    QPushButton *edit = button(QStringLiteral("Button5"), QStringLiteral("ويرايش"), page);
    QPushButton *append = button(QStringLiteral("Button6"), QStringLiteral("جديد"), page);
    QPushButton *save = button(QStringLiteral("Button7"), QStringLiteral("ذخيره"), page);
    QPushButton *cancel = button(QStringLiteral("Button8"), QStringLiteral("انصراف"), page);
    QPushButton *remove = button(QStringLiteral("Button9"), QStringLiteral("حذف"), page);
    // Each button maps one to one onto a dataset operation; post is what saves an edited or
    // appended row.
    DbGuard::onClick(edit, [params] { params->edit(); });
    DbGuard::onClick(append, [params] { params->append(); });
    DbGuard::onClick(save, [params] { params->post(); });
    DbGuard::onClick(cancel, [params] { params->cancel(); });
    DbGuard::onClick(remove, [params] { params->remove(); });

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(DBGrid3, 1);
    layout->addLayout(buttonRow({edit, append, save, cancel, remove}));
    return page;
}

QWidget *TFProjSettings::reportPage()
{
    auto *page = new QWidget;
    Image1 = new QLabel(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The logo is stretched to fill the fixed 360 by 200 box, whatever its own aspect ratio.
    Image1->setScaledContents(true);
    Image1->setFixedSize(360, 200);
    Image1->setFrameShape(QFrame::StyledPanel);
    QPushButton *logo = button(QStringLiteral("Button12"), QStringLiteral("لوگو"), page);
    DbGuard::onClick(logo, [this] { chooseLogo(); });

    auto *layout = new QVBoxLayout(page);
    // AlignLeading puts the logo at the start side, which is the right in this layout.
    layout->addWidget(Image1, 0, Qt::AlignLeading);
    layout->addLayout(buttonRow({logo}));
    layout->addStretch();
    return page;
}

QWidget *TFProjSettings::analysedItemsPage()
{
    auto *page = new QWidget;
    Dataset *items = m_mdm.ATProjAnayse;
    DBGrid4 = grid(QStringLiteral("DBGrid4"), items, page);
    new GridColumns(DBGrid4, {QStringLiteral("MasterItem"), QStringLiteral("phiP")});

    // The commands that pick an item in the price-list browser and open its analysis join
    // this page together with those windows.
    QPushButton *clearAll = button(QStringLiteral("Button10"), QStringLiteral("پاک کل"), page);
    QPushButton *clearCurrent = button(QStringLiteral("Button11"), QStringLiteral("پاک جاري"), page);
    // Clearing everything goes through the settings rule, while clearing the current row only
    // removes that one row of the dataset.
    DbGuard::onClick(clearAll, [this] { m_settings.clearAnalysedItems(); });
    DbGuard::onClick(clearCurrent, [items] { items->remove(); });
    QPushButton *fromPriceList = button(QStringLiteral("Button14"), QStringLiteral("از فهارس"), page);
    DbGuard::onClick(fromPriceList, [this] { takeItemFromPriceList(); });
    QPushButton *analyse = button(QStringLiteral("Button15"), QStringLiteral("آناليز"), page);
    DbGuard::onClick(analyse, [this] {
        // The analysis window is looked up by object name; when none is found, the click does
        // nothing.
        if (auto *detail = siblingWindow<TFAnalaysisDetail>(this, "TFAnalaysisDetail"))
            detail->showFor();
    });

    QPushButton *report = button(QStringLiteral("Button16"), QStringLiteral("گزارش رديف جاري"), page);
    // Table 5 lists the analyses of every item, whichever is current.
    connect(report, &QPushButton::clicked, this, [this] { AnalysisTablePreview::show(this, m_mdm, QStringLiteral("frxT5")); });

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(DBGrid4, 1);
    layout->addLayout(buttonRow({clearAll, clearCurrent, fromPriceList, analyse, report}));
    return page;
}

void TFProjSettings::takeItemFromPriceList()
{
    // The browser is one of the main window's windows, as this one is.
    QWidget *main = parentWidget();
    // The browser is looked up as a direct child of the parent named "TFahares", which is the
    // object name the browser sets for itself.
    QWidget *browser = main ? main->findChild<QWidget *>(QStringLiteral("TFahares"), Qt::FindDirectChildrenOnly) : nullptr;
    Dataset *items = m_mdm.ATProjAnayse;
    const qint64 current = items->asInt(QStringLiteral("MasterItem"));
    bool chosen = false;
    // GetItem is reached through the meta-object system, so this file needs no browser header. The
    // call runs the browser modally and returns only after it closes. With no parent, no browser,
    // a failed invocation or no choice, the row is left untouched.
    if (!browser
        || !QMetaObject::invokeMethod(browser, "GetItem", Q_RETURN_ARG(bool, chosen), Q_ARG(qint64, current))
        || !chosen)
        return;
    items->edit();
    // The chosen item is the current row of ATQPL when the browser closes; its MasterItem is
    // copied into the current analysed-item row, which was put into editing first.
    items->setValue(QStringLiteral("MasterItem"), m_mdm.ATQPL->value(QStringLiteral("MasterItem")));
}

void TFProjSettings::saveDiscipline()
{
    // A coefficient the database will not take leaves the row in editing, to be corrected
    // or cancelled; there is nothing more to tell.
    try {
        m_mdm.ATFaharesProj->post();
    } catch (const DbError &) {
    }
}

void TFProjSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored, and are not an opening of the dialog; only a show made by the application
    // refreshes.
    if (event->spontaneous())
        return;
    DbGuard::run([this] { m_settings.windowShown(); });
    loadLogo(); // the main window's logo command may have replaced it meanwhile
}

void TFProjSettings::done(int result)
{
    bool mayClose = true; // an engine error is shown and does not hold the window open
    DbGuard::run([&] { mayClose = m_settings.tryClose(); });
    // When tryClose says no, QDialog::done is not called, so exec keeps running and the dialog
    // stays open with no result set.
    if (mayClose)
        QDialog::done(result);
}

void TFProjSettings::loadLogo()
{
    // A missing or unreadable file gives a null pixmap, and the label is cleared instead of
    // keeping an old picture.
    const QPixmap logo(DataFolder::logoPath());
    if (logo.isNull())
        Image1->clear();
    else
        Image1->setPixmap(logo);
}

void TFProjSettings::chooseLogo()
{
    const QString chosen = Prompter::instance().openFileName(
        QStringLiteral("لوگو"), QStringLiteral("تصوير (*.jpg *.jpeg *.png *.bmp *.gif);;همه فايل ها (*)"));
    // An empty name means the file dialog was cancelled.
    if (chosen.isEmpty())
        return;
    QImageReader reader(chosen);
    const bool jpeg = reader.format() == "jpeg"; // by content; known only before reading
    const QImage image = reader.read();
    if (image.isNull()) {
        Prompter::instance().message(QStringLiteral("فايل انتخاب شده تصوير نيست يا خوانده نمي شود."));
        return;
    }

    // Reports read logo.jpg, so a picture in another format is stored as a JPEG, on white
    // where it was transparent. A JPEG is kept byte for byte.
    QSaveFile out(DataFolder::logoPath());
    bool written = out.open(QIODevice::WriteOnly);
    if (written && jpeg) {
        QFile in(chosen);
        // The byte count is compared with the file size, so a short write also counts as a
        // failure.
        written = in.open(QIODevice::ReadOnly) && out.write(in.readAll()) == in.size();
    } else if (written) {
        // An opaque RGB32 canvas filled with white, with the picture painted over it, turns
        // transparent pixels white before JPEG encoding.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        written = flat.save(&out, "JPG", 95);
    }
    // cancelWriting throws away the temporary file, so nothing partial ever reaches the logo path.
    if (!written || !out.commit()) {
        out.cancelWriting();
        Prompter::instance().message(QStringLiteral("لوگو ذخيره نشد: در پوشه برنامه نوشتن ممکن نيست يا فايل تصوير خوانده نشد."));
        return;
    }
    // The label shows the decoded picture, not the file just written; for a non-JPEG this is the
    // original image, not the flattened copy.
    Image1->setPixmap(QPixmap::fromImage(image));
}
