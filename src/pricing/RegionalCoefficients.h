#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class DbConnection;
class TableDataset;

// The regions database: provinces, and the regional coefficient of each of their cities
// for each discipline, read through its own connection. The coefficients follow the
// current province and may be narrowed to one discipline.
class RegionalCoefficients : public QObject
{
    Q_OBJECT
public:
    explicit RegionalCoefficients(QObject *parent = nullptr);

    // Opens the file and its datasets; a missing or unreadable file leaves everything
    // closed and empty, silently.
    void open(const QString &fileName);
    bool isOpen() const;

    DbConnection *ADOConnectionManategh;
    TableDataset *ATOstanha;   // provinces
    TableDataset *ATQManategh; // coefficients of the current province (ID -> ID)
    TableDataset *ATFahares;   // disciplines

    // The disciplines as (code, name), in the order of the file.
    QList<QPair<qint64, QString>> disciplines() const;
    // Shows the coefficients of one discipline only; 0 shows every discipline.
    void showDiscipline(qint64 code);
    qint64 shownDiscipline() const { return m_discipline; }
    // The filter that narrows the coefficients to one discipline; empty for all.
    static QString disciplineFilter(qint64 code);

    static const QString Password;

private:
    qint64 m_discipline = 0;
};
