/*
 * Reads the page header texts for a statement report from the project database: each particular
 * from the Params table, in a fixed order, falling back to its design caption, then the three
 * signatures and the statement line.
 */
#include "reports/ReportHeader.h"

#include "data/TMDM.h"
#include "reports/ReportTexts.h"
#include "util/db/DbConnection.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

namespace {

struct Particular
{
    const char *name;
    const QString &designText;
};

} // namespace

ReportHeader ReportHeader::read(TMDM &mdm, qint64 statementId)
{
    using namespace ReportTexts;
    DbConnection &db = *mdm.ADOConnectionProject;

    // The first row of a name wins, as a walk from the first row that stops at a match.
    QHash<QString, QString> byName;
    QSqlQuery q = db.select(QStringLiteral("SELECT Name, Caption, Value FROM Params ORDER BY ID"));
    while (q.next()) {
        // Rows come in ID order, so when a name repeats, the lowest-ID row is kept.
        const QString name = q.value(0).toString();
        if (!byName.contains(name))
            byName.insert(name, q.value(1).toString() + ParamSeparator + q.value(2).toString());
    }

    // The order here is the order of the header's params; a name with no Params row prints the
    // design text.
    const Particular particulars[] = {{"Karfarma", MemoKarfarma},       {"Moshaver", MemoMoshaver},
                                      {"Peymankar", Peymankar},         {"Nazer", Nazer},
                                      {"Gharardad", MemoGharardad},     {"SaleFehrestBaha", MemoSaleFehrestBaha},
                                      {"GharardadDate", MemoGharardadDate}, {"GharardadNo", MemoGharardadNo}};
    ReportHeader h;
    QHash<QString, QString> printed;
    for (const Particular &p : particulars) {
        const QString name = QString::fromLatin1(p.name);
        const QString text = byName.value(name, p.designText);
        printed.insert(name, text);
        h.params << text;
    }
    // Signatures reuse the printed particulars, in contractor, supervisor, employer order.
    h.signatures = {printed.value(QStringLiteral("Peymankar")), printed.value(QStringLiteral("Nazer")),
                    printed.value(QStringLiteral("Karfarma"))};

    QSqlQuery s = db.select(QStringLiteral("SELECT type, SoratvaziyatNo, EndDate FROM Soratvaziyat WHERE ID = ?"),
                            {QVariant::fromValue<qlonglong>(statementId)});
    // An unknown statement id leaves statementLine empty.
    if (s.next())
        h.statementLine = StatementPrefix + s.value(0).toString() + QStringLiteral(" - ") + s.value(1).toString()
                          + StatementDate + maskedDate(s.value(2).toLongLong());
    return h;
}

QString ReportHeader::maskedDate(qint64 yymmdd)
{
    // Zero or negative dates print blank.
    if (yymmdd <= 0)
        return {};
    // Padding to six digits keeps the month and day in the last four: 10203 becomes "010203" and
    // "01/02/03", while a seven-digit 1230101 keeps three year digits, "123/01/01".
    const QString d = QString::number(yymmdd).rightJustified(6, QLatin1Char('0'));
    return d.left(d.size() - 4) + QLatin1Char('/') + d.mid(d.size() - 4, 2) + QLatin1Char('/') + d.right(2);
}
