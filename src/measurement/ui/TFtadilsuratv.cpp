/*
 * Builds a top-level window that lists TMDM's ATSoratvaziyat statements in a read-only grid, with
 * a panel of FieldBinder-bound editors for the current statement below it. The buttons pass
 * through DbGuard::onClick to the Statements member to choose, create, delete, save, cancel or
 * copy. The window itself only shows or hides the panel and moves focus. Choosing a nonzero id
 * closes the window and then emits statementChosen. Save is enabled only while the dataset is
 * being edited, which stateChanged keeps current.
 */
#include "measurement/ui/TFtadilsuratv.h"

#include "data/TMDM.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DbGuard.h"
#include "util/ui/FieldBinder.h"
#include "util/ui/GridColumns.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Whole numbers typed with Latin, Persian or Arabic-Indic digits.
const QString WholeNumber = QStringLiteral("[0-9\\x{06F0}-\\x{06F9}\\x{0660}-\\x{0669}]{0,9}");

// autoDefault is turned off, so no button here becomes a default that Enter presses.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *lineEdit(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// The mark of a field that must be filled in before a statement is saved.
QLabel *requiredMark(QWidget *parent)
{
    auto *mark = new QLabel(QStringLiteral("*"), parent);
    mark->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    return mark;
}

} // namespace

TFtadilsuratv::TFtadilsuratv(TMDM &mdm, QWidget *parent) : QWidget(parent, Qt::Window), m_mdm(mdm), m_statements(mdm)
{
    setObjectName(QStringLiteral("TFtadilsuratv"));
    setWindowTitle(QStringLiteral("صورت وضعيت"));
    setLayoutDirection(Qt::RightToLeft);

    Dataset *st = mdm.ATSoratvaziyat;
    st->setCaption(QStringLiteral("ID"), QStringLiteral("شماره صورت وضعيت"));
    st->setCaption(QStringLiteral("SoratvaziyatNo"), QStringLiteral("کد صورت وضعيت"));
    st->setCaption(QStringLiteral("StartDate"), QStringLiteral("تاريخ شروع"));
    st->setCaption(QStringLiteral("EndDate"), QStringLiteral("پايان تاريخ"));
    st->setCaption(QStringLiteral("type"), QStringLiteral("نوع "));

    // --- the statements ---------------------------------------------------------------
    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(st);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers); // statements are edited in the panel
    // The grid shows ID but not SoratvaziyatNo; the code is seen and edited only in the panel.
    new GridColumns(DBGrid1, {QStringLiteral("ID"), QStringLiteral("StartDate"), QStringLiteral("EndDate"),
                              QStringLiteral("type")});

    Button1 = button(QStringLiteral("Button1"), QStringLiteral("انتخاب"), this);
    Button2 = button(QStringLiteral("Button2"), QStringLiteral("جديد"), this);
    Button3 = button(QStringLiteral("Button3"), QStringLiteral("حذف"), this);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(Button1);
    listButtons->addWidget(Button2);
    listButtons->addWidget(Button3);
    listButtons->addStretch();

    // --- the edit panel -----------------------------------------------------------------
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);

    DBEdit1 = lineEdit(QStringLiteral("DBEdit1"), Panel1);
    // ID is shown but never typed, so its edit is read-only.
    DBEdit1->setReadOnly(true);
    DBEdit2 = lineEdit(QStringLiteral("DBEdit2"), Panel1);
    // The validator takes up to nine digits in Latin, Persian or Arabic-Indic form. The {0,9}
    // range also accepts an empty field, so it can be cleared while typing; "12a" is refused.
    DBEdit2->setValidator(new QRegularExpressionValidator(QRegularExpression(WholeNumber), DBEdit2));
    DBComboBox1 = new QComboBox(Panel1);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->addItems({QStringLiteral("موقت"), QStringLiteral("ماقبل قطعي"), QStringLiteral("قطعي")});
    DBEdit3 = lineEdit(QStringLiteral("DBEdit3"), Panel1);
    DBEdit4 = lineEdit(QStringLiteral("DBEdit4"), Panel1);
    for (QLineEdit *date : {DBEdit3, DBEdit4}) {
        // Each '0' in the mask is an optional ASCII digit, giving six digit positions.
        date->setInputMask(QStringLiteral("000000"));
        date->setLayoutDirection(Qt::LeftToRight); // yymmdd reads left to right
    }
    // Every field is at least as wide as the longest type choice plus 48 pixels.
    for (QWidget *w : {static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(DBEdit2),
                       static_cast<QWidget *>(DBComboBox1), static_cast<QWidget *>(DBEdit3),
                       static_cast<QWidget *>(DBEdit4)})
        w->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("ماقبل قطعي")) + 48);

    new FieldBinder(DBEdit1, st, QStringLiteral("ID"));
    new FieldBinder(DBEdit2, st, QStringLiteral("SoratvaziyatNo"));
    new FieldBinder(DBComboBox1, st, QStringLiteral("type"));
    new FieldBinder(DBEdit3, st, QStringLiteral("StartDate"));
    new FieldBinder(DBEdit4, st, QStringLiteral("EndDate"));

    auto *fields = new QGridLayout;
    const QList<QPair<QString, QWidget *>> rows{
        {QStringLiteral("شماره صورت وضعيت"), DBEdit1}, {QStringLiteral("کد صورت وضعيت"), DBEdit2},
        {QStringLiteral("نوع"), DBComboBox1},         {QStringLiteral("تاريخ شروع"), DBEdit3},
        {QStringLiteral("تاريخ پايان"), DBEdit4}};
    for (int r = 0; r < rows.size(); ++r) {
        auto *label = new QLabel(rows[r].first, Panel1);
        label->setBuddy(rows[r].second);
        fields->addWidget(label, r, 0);
        fields->addWidget(rows[r].second, r, 1);
        // Every field except ID gets the required mark, so the five rows show four marks in column
        // 2.
        if (r > 0)
            fields->addWidget(requiredMark(Panel1), r, 2);
    }
    // Column 3 is empty and takes the spare width, so the fields keep their minimum width.
    fields->setColumnStretch(3, 1);

    Button4 = button(QStringLiteral("Button4"), QStringLiteral("ذخيره"), Panel1);
    Button5 = button(QStringLiteral("Button5"), QStringLiteral("انصراف"), Panel1);
    Button6 = button(QStringLiteral("Button6"), QStringLiteral("کپي از صورت وضعيت"), Panel1);
    Edit1 = lineEdit(QStringLiteral("Edit1"), Panel1);
    Edit1->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 + 16);
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addWidget(Button4);
    panelButtons->addWidget(Button5);
    panelButtons->addSpacing(24);
    panelButtons->addWidget(Button6);
    panelButtons->addWidget(Edit1);
    panelButtons->addStretch();

    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addLayout(fields);
    panelLayout->addLayout(panelButtons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(listButtons);
    layout->addWidget(Panel1);

    DbGuard::onClick(Button1, [this] { choose(); });
    DbGuard::onClick(Button2, [this] { appendNew(); });
    DbGuard::onClick(Button3, [this] { m_statements.remove(); });
    DbGuard::onClick(Button4, [this] { m_statements.save(); });
    DbGuard::onClick(Button5, [this] { cancelEdit(); });
    DbGuard::onClick(Button6, [this] { copy(); });
    // followState runs once here because stateChanged reports only later changes.
    connect(st, &Dataset::stateChanged, this, &TFtadilsuratv::followState);
    followState();

    resize(620, 520);
}

// The window is shown before prepareForMenu runs. The panel is shown only when that call returns
// true; otherwise it stays as it was.
void TFtadilsuratv::showFromMenu()
{
    show();
    raise();
    activateWindow();
    bool completeFirst = false;
    DbGuard::run([&] { completeFirst = m_statements.prepareForMenu(); });
    if (completeFirst)
        Panel1->show();
}

void TFtadilsuratv::followState()
{
    Button4->setEnabled(m_mdm.ATSoratvaziyat->isEditing());
}

void TFtadilsuratv::choose()
{
    // An id of 0 means nothing was chosen, and the window stays open.
    const qint64 id = m_statements.choose();
    if (id == 0)
        return;
    // The window closes before the signal is emitted, so it is already gone when a receiver opens
    // the measurement window.
    close();
    emit statementChosen(id);
}

void TFtadilsuratv::appendNew()
{
    m_statements.appendNew();
    // A new statement has to be filled in, so the panel comes back even if it was put away.
    if (m_mdm.ATSoratvaziyat->state() == Dataset::State::Insert)
        Panel1->show();
    // Focus moves to the code field whether or not the append put the dataset in Insert.
    DBEdit2->setFocus();
}

void TFtadilsuratv::cancelEdit()
{
    m_statements.cancel();
    // The panel is hidden after every cancel; appendNew or showFromMenu bring it back.
    Panel1->hide();
}

void TFtadilsuratv::copy()
{
    // Edit1 has no validator, so the raw text reaches copyFrom as typed.
    m_statements.copyFrom(Edit1->text());
}
