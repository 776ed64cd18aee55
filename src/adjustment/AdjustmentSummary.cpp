/*
 * Builds the adjustment summary of one statement as ReportSheet pages of text items placed in
 * millimetres. build first reads the base quarter and year, the statement's Surats row, the sum of
 * earlier statements' MablaghTadil, the Params particulars, the DoreHa periods and the discipline
 * amounts. It then lays out as many pages as the periods or the disciplines need, repeating
 * sections 1 and 2 on each page. The total row and section 4 appear only on the last page.
 * SheetBuilder only appends items to the page it wraps, in call order.
 */
#include "adjustment/AdjustmentSummary.h"

#include "adjustment/TTDM.h"
#include "reports/ReportNumbers.h"
#include "util/FarsiNum.h"
#include "util/TShamsi.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"

#include <QSqlQuery>

namespace {

// The sheet is laid out on landscape A4 in millimetres: the contract and the statement in
// the right column, the adjustment in the left one.
constexpr double PageWidth = 297;
constexpr double Margin = 10;
constexpr double ColumnWidth = 135;
// 297 − 10 − 135 = 152, so the right column spans 152–287 mm and the left one 10–145 mm.
constexpr double RightX = PageWidth - Margin - ColumnWidth;
constexpr double LeftX = Margin;
constexpr double Top = 26;
constexpr double TitleHeight = 7;
constexpr double ParticularLine = 6;
constexpr double PeriodLine = 5.6;
constexpr double TableLine = 7;
constexpr double NumberWidth = 10;

// The particulars of section 1, in their order on the form.
const char *const Particulars[] = {"Gharardad", "Karfarma", "Moshaver", "Peymankar",
                                   "TarikhShoruBeKar", "ModateMondarajPeyman", "ModateKolPeyman"};

// The members are zero-initialised, so an ID with no Surats row still gives a sheet with an empty
// name and zero amounts.
struct Statement
{
    QString name;
    qint64 start = 0, end = 0, adjustment = 0;
};
struct Period
{
    int sal, dore, rozDore, rozKol;
};
struct Discipline
{
    QString name;
    qint64 adjustment;
};

// Whole rials, no decimals.
QString amount(qint64 v)
{
    return ReportNumbers::fixed(v, 0);
}

// Holds a reference to one page; every call appends a SheetItem to that page's items.
class SheetBuilder
{
public:
    explicit SheetBuilder(SheetPage &page) : m_page(page) {}

    // The name is left empty for plain labels and frames; only named items carry field names such
    // as MP_Gharardad.
    void text(const QString &name, const QRectF &rect, const QString &text, bool box = false, bool bold = false,
              bool numeric = false)
    {
        SheetItem item;
        item.name = name;
        item.rectMm = rect;
        item.text = text;
        item.box = box;
        item.bold = bold;
        item.numeric = numeric;
        m_page.items << item;
    }
    // A frame: boxed, with neither name nor text.
    void box(const QRectF &rect) { text({}, rect, {}, true); }
    void sectionTitle(double x, double y, const QString &title)
    {
        text({}, QRectF(x, y, ColumnWidth, TitleHeight), title, true, true);
    }

private:
    SheetPage &m_page;
};

} // namespace

const QString AdjustmentSummary::TemplateName = QStringLiteral("frxReport1");

// Returns nullopt only when either base parameter cannot be read as a whole number; a statement
// that is not found still gives a sheet.
std::optional<ReportSheet> AdjustmentSummary::build(TTDM &tdm, qint64 statementId)
{
    qint64 quarter = 0, year = 0;
    if (!tdm.GetTadilProjParamInt(QStringLiteral("DoreyeMabna"), quarter))
        return std::nullopt;
    if (!tdm.GetTadilProjParamInt(QStringLiteral("SalMabna"), year))
        return std::nullopt;
    // The year is shown as its trimmed text, not the number, so a stored 98 prints as 98 although
    // compute widens it to 1398.
    const QString baseYear = tdm.GetTadilProjParam(QStringLiteral("SalMabna")).trimmed();

    DbConnection &tadil = *tdm.ADOConnectionTadilProj;
    const QVariant id = QVariant::fromValue<qlonglong>(statementId);

    Statement s;
    {
        QSqlQuery q = tadil.select(QStringLiteral("SELECT Name, StartDate, EndDate, MablaghTadil FROM Surats WHERE ID = ?"), {id});
        if (q.next())
            s = {q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong()};
    }
    // Earlier means a smaller ID here, not the previous row in the view's order that choose uses.
    const qint64 before = tadil.scalar(QStringLiteral("SELECT coalesce(sum(MablaghTadil), 0) FROM Surats WHERE ID < ?"), {id})
                              .toLongLong();
    QHash<QString, QString> particulars;
    {
        QSqlQuery q = tadil.select(QStringLiteral("SELECT Name, Caption, Value FROM Params ORDER BY ID"));
        // The rows are read in ascending ID, and only the first row of each name is kept.
        while (q.next())
            if (!particulars.contains(q.value(0).toString()))
                particulars.insert(q.value(0).toString(), q.value(1).toString() + QStringLiteral(" : ") + q.value(2).toString());
    }
    QList<Period> periods;
    {
        QSqlQuery q = tadil.select(QStringLiteral("SELECT Sal, Dore, RozDore, RozKol FROM DoreHa WHERE SuratsId = ? ORDER BY ID"), {id});
        while (q.next())
            periods << Period{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
    }
    QList<Discipline> disciplines;
    {
        // AQReshte's own SQL is wrapped as a subquery, so names come as that query builds them,
        // filtered here to this statement whatever the dataset's current filter is.
        QSqlQuery q = tadil.select(QStringLiteral("SELECT name, mablaghtadil FROM (%1) WHERE suratdetid = ?").arg(tdm.AQReshte->sql()),
                                   {id});
        while (q.next())
            disciplines << Discipline{q.value(0).toString(), q.value(1).toLongLong()};
    }

    ReportSheet sheet;
    sheet.templateName = TemplateName;
    sheet.title = QStringLiteral("خلاصه اطلاعات تعديل صورت وضعيت شماره ") + s.name;
    // The page count is the larger of the two rounded-up quotients, at least 1; if PeriodsPerSheet
    // were 4, five periods alone would need 2 pages.
    const int sheets = qMax(1, qMax(int((periods.size() + PeriodsPerSheet - 1) / PeriodsPerSheet),
                                    int((disciplines.size() + DisciplinesPerSheet - 1) / DisciplinesPerSheet)));
    // The total covers every discipline, not just one page's, and is printed only on the last
    // page.
    qint64 total = 0;
    for (const Discipline &d : disciplines)
        total += d.adjustment;

    for (int k = 0; k < sheets; ++k) {
        SheetPage page;
        SheetBuilder b(page);
        const bool last = k == sheets - 1;
        b.text(QStringLiteral("Title"), QRectF(60, Margin, PageWidth - 120, 10), sheet.title, false, true);
        // Sets the font of the item just appended, the title.
        page.items.last().fontMm = 4.2;
        b.text({}, QRectF(Margin, Margin, 45, 8), QStringLiteral("جدول شماره 1"), true, true);
        if (sheets > 1)
            b.text({}, QRectF(Margin, Margin + 9, 45, 6), QStringLiteral("برگ %1 از %2").arg(k + 1).arg(sheets));

        // (1) the contract.
        double y = Top;
        b.sectionTitle(RightX, y, QStringLiteral("(1)-مشخصات پيمان "));
        y += TitleHeight;
        // One frame covers eight lines: the seven Particulars plus the base period.
        b.box(QRectF(RightX, y, ColumnWidth, 8 * ParticularLine));
        const auto particular = [&](int n, const QString &name, const QString &text) {
            const double line = y + (n - 1) * ParticularLine;
            b.text({}, QRectF(RightX + ColumnWidth - NumberWidth, line, NumberWidth, ParticularLine), QStringLiteral("1-%1").arg(n));
            b.text(name, QRectF(RightX, line, ColumnWidth - NumberWidth, ParticularLine), text);
        };
        int n = 0;
        for (const char *p : Particulars) {
            const QString name = QLatin1String(p);
            particular(++n, QStringLiteral("MP_") + name, particulars.value(name));
        }
        particular(++n, QStringLiteral("TadilP1_17"),
                   QStringLiteral("دوره مبنا : سه ماهه ") + FarsiNum::ToStrTartibi(quarter) + QStringLiteral(" سال ") + baseYear);
        y += 8 * ParticularLine + 4;

        // (2) the statement and its periods.
        b.sectionTitle(RightX, y, QStringLiteral("(2)-مشخصات صورت وضعيت دوره ها "));
        y += TitleHeight;
        const double periodsTop = y;
        const auto line = [&](const QString &name, const QString &text) {
            b.text(name, QRectF(RightX, y, ColumnWidth, PeriodLine), text);
            y += PeriodLine;
        };
        line(QStringLiteral("TadilP1_21"), QStringLiteral("2-1- ") + QStringLiteral("تاريخ صورت وضعيت فعلي : ") + QString::number(s.end));
        line(QStringLiteral("TadilP1_22"), QStringLiteral("2-2- ") + QStringLiteral("تاريخ صورت وضعيت قبلي : ") + QString::number(s.start));
        line(QStringLiteral("TadilP1_23"), QStringLiteral("2-3- مدت کارکرد روز ") + QString::number(TShamsi::minus_SSMMRR(s.end, s.start)));
        // Page k shows its own slice of the periods; field names use the overall index, so they
        // stay unique across pages.
        const int from = k * PeriodsPerSheet, to = qMin(int(periods.size()), from + PeriodsPerSheet);
        line(QStringLiteral("TadilP1_24"), QStringLiteral("2-4- ") + QStringLiteral(" مدت كاركرد در دوره هاي سه ماهه مربوط به صورت وضعيت :"));
        for (int i = from; i < to; ++i) {
            const Period &p = periods[i];
            line(QStringLiteral("TadilP1_24%1").arg(i + 1),
                 QStringLiteral("2-4-%1- ").arg(i + 1) + QStringLiteral(" مدت كاركرد در دوره سه ماهه ") + QString::number(p.dore)
                     + QStringLiteral(" سال ") + QString::number(p.sal) + QStringLiteral(" روز :") + QString::number(p.rozDore));
        }
        line(QStringLiteral("TadilP1_25"), QStringLiteral("2-5- ") + QStringLiteral(" نسبت مدت كاركرد در هر دوره سه ماهه به مدت كاركرد :"));
        for (int i = from; i < to; ++i) {
            const Period &p = periods[i];
            line(QStringLiteral("TadilP1_25%1").arg(i + 1),
                 QStringLiteral("2-5-%1- ").arg(i + 1) + QStringLiteral("  نسبت مدت كاركرد دوره سه ماهه ") + QString::number(p.dore)
                     + QStringLiteral(" سال ") + QString::number(p.sal) + QStringLiteral(" به مدت كاركرد :") + QString::number(p.rozDore)
                     + QLatin1Char('/') + QString::number(p.rozKol));
        }
        // The frame is drawn after the lines so that its height fits however many periods this
        // page holds.
        b.box(QRectF(RightX, periodsTop, ColumnWidth, y - periodsTop));

        // (3) the adjustment per discipline.
        y = Top;
        b.sectionTitle(LeftX, y, QStringLiteral("(3)-خلاصه محاسبه تعديل  "));
        y += TitleHeight;
        const double nameWidth = 80, amountWidth = ColumnWidth - nameWidth;
        // The amount column is 135 − 80 = 55 mm at the left edge, so the names start at 10 + 55 =
        // 65 mm.
        const double nameX = LeftX + amountWidth;
        const auto row = [&](const QString &name, const QString &label, const QString &amountName, const QString &value,
                             bool bold, bool heads = false) {
            b.text(name, QRectF(nameX, y, nameWidth, TableLine), label, true, bold);
            b.text(amountName, QRectF(LeftX, y, amountWidth, TableLine), value, true, bold, !heads);
            y += TableLine;
        };
        row({}, QStringLiteral("رشته"), {}, QStringLiteral("مبلغ تعديل به ريال"), true, true);
        const int dFrom = k * DisciplinesPerSheet;
        // Every page draws DisciplinesPerSheet rows; rows past the list are left empty, so each
        // page's table has the same height.
        for (int i = dFrom; i < dFrom + DisciplinesPerSheet; ++i) {
            const bool shown = i < disciplines.size();
            row(QStringLiteral("TadilP1_R%1").arg(i + 1), shown ? disciplines[i].name : QString(),
                QStringLiteral("TadilP1_RP%1").arg(i + 1), shown ? amount(disciplines[i].adjustment) : QString(), false);
        }
        if (last)
            row({}, QStringLiteral("جمع"), QStringLiteral("TadilP1_RPJ"), amount(total), true);

        // (4) the contract's adjustment up to this statement.
        if (last) {
            // Section 4 follows the table, 6 mm below it; its rows are taller (9 and 12 mm) to fit
            // the longer labels.
            y += 6;
            b.sectionTitle(LeftX, y, QStringLiteral("(4)-وضعيت تعديل قراردادها با اين صورت وضعيت   "));
            y += TitleHeight;
            const double labelWidth = 95, valueWidth = ColumnWidth - labelWidth;
            const auto stateRow = [&](const QString &label, const QString &name, const QString &value, bool bold, double height) {
                b.text({}, QRectF(LeftX + valueWidth, y, labelWidth, height), label, true, bold);
                b.text(name, QRectF(LeftX, y, valueWidth, height), value, true, bold, !name.isEmpty());
                y += height;
            };
            stateRow(QStringLiteral("شرح"), {}, QStringLiteral("مبلغ به ريال"), true, TableLine);
            stateRow(QStringLiteral("جمع مبلغ تعديل لغايت صورت وضعيت قبل"), QStringLiteral("TadilP1_Before"), amount(before), false,
                     9);
            stateRow(QStringLiteral("تعديل مايه التفاوت صورت وضعيت 1 و صورت وضعيت قبل از آن ( نقل از جدول شماره 2"),
                     QStringLiteral("TadilP1_This"), amount(s.adjustment), false, 12);
            // The running total is the earlier sum plus this statement's: 2,000,000 before and
            // 360,000 now print 2,360,000.
            stateRow(QStringLiteral("جمع مبلغ تعديل تا اين صورت وضعيت"), QStringLiteral("TadilP1_UpToThis"),
                     amount(before + s.adjustment), true, 9);
        }
        sheet.pages << page;
    }
    return sheet;
}
