#pragma once

#include <QObject>
#include <QString>

class Dataset;
class DbConnection;
class QueryDataset;
class TableDataset;

// The adjustment data module: the connection to the open adjustment project file, the one
// to the index database (db\tadil.mdb), and every dataset over them. It is created at
// start, before the main window, and lives until the program ends. An adjustment project
// opens with or without a project file open and never touches the main data module.
class TTDM : public QObject
{
    Q_OBJECT
public:
    explicit TTDM(QObject *parent = nullptr);
    ~TTDM() override;

    // The adjustment data module of the running program (the first one created).
    static TTDM *instance();

    DbConnection *ADOConnectionTadilProj; // the adjustment project file, no password
    DbConnection *ADOConnectionTadilProg; // the index database

    // --- adjustment project file -------------------------------------------------------
    TableDataset *ATSurats;          // the statements to adjust
    TableDataset *ATReshte;          // disciplines of the current statement
    TableDataset *ATFasl;            // chapters of the current discipline
    TableDataset *ATProjDore;        // periods of the current statement
    TableDataset *ATTadilProjParams; // adjustment parameters; the last row is the basis
    TableDataset *ATQTadilProj;      // one row per chapter and period
    QueryDataset *AQReshte;          // disciplines with their names from the index database
    QueryDataset *AQTadil;           // chapter and period rows with the quarter's index

    // --- index database ------------------------------------------------------------------
    TableDataset *ATTdFahares;
    TableDataset *ATSectionIndex;

    // Opens an adjustment project file: the program folder becomes the current folder,
    // both connections are (re)connected and every dataset reopened. Returns whether the
    // adjustment project file is open; a file that cannot be opened leaves it closed.
    // Returns whether the file is open as an adjustment project (its tables read); a file
    // that cannot be opened or is not an adjustment project leaves the module closed.
    bool OpenTadilFile(const QString &fileName);
    // The new-project command's work: fileName gets the extension ".mdb", an existing
    // file of that name is replaced by a copy of the template db\TadilProj.mdb, which is
    // then opened. Returns whether it opened.
    bool NewTadilFile(QString &fileName);
    bool isOpen() const;
    // Lets go of the adjustment project file; every dataset over it closes.
    void closeTadilFile();

    // The Value of the first parameter row of that name. A parameter that is missing or
    // empty is told to the user ("پارامتر  " + name + " يافت نشد ") and gives an empty text.
    QString GetTadilProjParam(const QString &name);
    // Caption + ": " + Value of that row; the same message when it is missing.
    QString GetTadilProjParamWithCaption(const QString &name);
    // The parameter as a whole number. A missing or empty one is told as the lookup tells
    // it; one that is not a whole number is told by name. Returns false then.
    bool GetTadilProjParamInt(const QString &name, qint64 &value);
    // The Value of the last parameter row in table order: the adjustment basis P, N or K.
    QString basis() const;
    // Writes the basis ("P", "N" or "K") into the last parameter row, whatever its name.
    void saveBasis(const QString &basis);

private:
    int paramRow(const QString &name);
};
