/*
 * Opens the regions database through a connection this object owns and reads it as three table
 * datasets: provinces, the coefficients linked to the current province by ID, and the disciplines.
 * The discipline list is read from the whole table. Showing one discipline narrows the coefficient
 * rows with a filter on Code, and the chosen code is remembered even while that dataset is closed.
 */
#include "pricing/RegionalCoefficients.h"

#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/uAdo.h"

const QString RegionalCoefficients::Password = QStringLiteral("qoz274");

RegionalCoefficients::RegionalCoefficients(QObject *parent) : QObject(parent)
{
    ADOConnectionManategh = new DbConnection(QStringLiteral("ADOConnectionManategh"), this);
    ATOstanha = new TableDataset(QStringLiteral("ATOstanha"), this, ADOConnectionManategh, QStringLiteral("Ostanha"));
    ATQManategh =
        new TableDataset(QStringLiteral("ATQManategh"), this, ADOConnectionManategh, QStringLiteral("QManategh"));
    // Links the coefficients to the province by ID -> ID, so moving through the provinces changes
    // which coefficient rows are present.
    ATQManategh->setMaster(ATOstanha, QStringLiteral("ID"), QStringLiteral("ID"));
    ATFahares = new TableDataset(QStringLiteral("ATFahares"), this, ADOConnectionManategh, QStringLiteral("Fahares"));

    ATOstanha->setCaption(QStringLiteral("ProvinceName"), QStringLiteral("استان"));
    ATQManategh->setCaption(QStringLiteral("City"), QStringLiteral("منطقه"));
    ATQManategh->setCaption(QStringLiteral("Name"), QStringLiteral("رشته"));
    ATQManategh->setCaption(QStringLiteral("Coef"), QStringLiteral("ضريب منطقه"));
    ATQManategh->setDisplayFormat(QStringLiteral("Coef"), QStringLiteral("0.00"));
}

void RegionalCoefficients::open(const QString &fileName)
{
    uAdo::ConnectToDbAccessAndActiveTables(ADOConnectionManategh, fileName, this, Password);
}

bool RegionalCoefficients::isOpen() const
{
    // Both must hold: an open connection whose province table did not activate still counts as not
    // open.
    return ADOConnectionManategh->isOpen() && ATOstanha->isActive();
}

QList<QPair<qint64, QString>> RegionalCoefficients::disciplines() const
{
    QList<QPair<qint64, QString>> list;
    // A closed table gives an empty list, so a caller filling a choice from it gets only its own
    // entries.
    if (!ATFahares->isActive())
        return list;
    for (int r = 0; r < ATFahares->recordCount(); ++r)
        list.append({TableDataset::toInt(ATFahares->valueAt(r, QStringLiteral("Code"))),
                     ATFahares->valueAt(r, QStringLiteral("Name")).toString()});
    return list;
}

void RegionalCoefficients::showDiscipline(qint64 code)
{
    // Stored before the activity check, so shownDiscipline reports the choice even when the
    // coefficients are not open.
    m_discipline = code;
    if (!ATQManategh->isActive())
        return;
    const QString filter = disciplineFilter(code);
    // Code 0 gives an empty filter, which turns filtering off rather than applying an empty
    // filter.
    if (filter.isEmpty())
        ATQManategh->setFiltered(false);
    else
        ATQManategh->applyFilter(filter);
}

QString RegionalCoefficients::disciplineFilter(qint64 code)
{
    // For example, 7 gives "( Code = 7 )" and 0 gives an empty string.
    return code == 0 ? QString() : QStringLiteral("( Code = %1 )").arg(code);
}
