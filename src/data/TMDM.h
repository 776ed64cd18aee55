#pragma once

#include <QObject>
#include <QString>

class DbConnection;
class Dataset;
class TableDataset;
class QueryDataset;

// The main data module: the three connections (project file, the year's price list,
// the static lists) and every dataset over them. Windows bind to these datasets and
// never open the files themselves.
class TMDM : public QObject
{
    Q_OBJECT
public:
    explicit TMDM(QObject *parent = nullptr);
    ~TMDM() override;

    // The data module of the running program (the first one created).
    static TMDM *instance();

    // --- connections ---------------------------------------------------------------
    DbConnection *ADOConnectionProject;
    DbConnection *ADOConnectionPriceList;
    DbConnection *ADOConnectionStatic;

    // --- project file ----------------------------------------------------------------
    TableDataset *ATPlaces;
    TableDataset *ATRizMetre;
    TableDataset *ATRizMetre1;
    TableDataset *ATSoratvaziyat;
    TableDataset *ATProjParams;
    TableDataset *ATFaharesProj;
    TableDataset *ATProjChapterCoefDefault;  // follows ATFaharesProj
    TableDataset *ATProjChapterCoefDefault1; // unlinked, ordered by discipline
    TableDataset *ATStarPL;
    TableDataset *ATStarPL_Phi;
    TableDataset *ATProjAnayse;
    TableDataset *ATProjAnalyseDet; // follows ATProjAnayse
    TableDataset *ATProjRes;
    TableDataset *ATAnalChapters; // follows ATFaharesProj
    TableDataset *ATProjHamlMats;
    TableDataset *ATProjHamlMatsDet; // follows ATProjHamlMats

    // Queries over the project file that read the year's price list.
    QueryDataset *AQRizMetre;
    QueryDataset *AQProjRes;
    QueryDataset *AQProjAnalyse;
    QueryDataset *AQProjAnalyseDet;
    QueryDataset *AQProjHaml;
    QueryDataset *AQProjHamlGenerate;

    // --- price list of the year ------------------------------------------------------
    TableDataset *ATFahares;
    TableDataset *ATChapters;
    TableDataset *ATQPL;
    // The whole items view, never filtered and bound to no window: every lookup and item
    // check reads it, so none depends on what the price-list browser shows.
    TableDataset *ATQPLAll;
    TableDataset *ATPL;
    TableDataset *ATQRes;            // follows ATQPL
    TableDataset *ATQResDetOfProjAnl; // follows ATProjAnayse
    TableDataset *ATQJustRes;
    TableDataset *ATQHaml; // follows ATQPL
    TableDataset *ATRELS;
    QueryDataset *AQ;

    // --- static lists ----------------------------------------------------------------
    TableDataset *ATProject;
    TableDataset *ATJob;     // follows ATProject
    TableDataset *ATJobItem; // follows ATJob

    // The estimate total of the last 65-percent computation since the program started.
    qint64 JameMablaghBaravord = 0;

    // The six cross-database queries, in the order the project open points them at a year.
    QList<QueryDataset *> crossDatabaseQueries() const;
    // The year the cross-database queries currently read (two digits).
    QString queryYear() const;
    // Points every cross-database query at year; they are reopened by the caller.
    void pointQueriesToYear(const QString &year);

    // Reads the project parameter param into value. A parameter that is missing (or has
    // no value) gets a new, unsaved Params row, the user is told to fill it in, and value
    // keeps what it held.
    void GetProjParam(const QString &param, const QString &caption, QString &value);

    // The reaction when the database refuses to save a row of RizMetre, Params,
    // StarPriceList, StarPriceList_Phi or ProjAnayse: reopen at the same row number,
    // drop the change and ask for the value again. When the file is held by another
    // program nothing is wrong with the value: the row stays in editing, as typed, and
    // the user is told who is in the way; a read-only file is said to be one.
    void ATProjParamsPostError(Dataset &dataset, const QString &engineText = {});

    // Merging the open project's star items into the year's price list: the new items
    // replace those of the project before, agreed prices replace the published zeros.
    void RemoveStarNewItems();
    void RemoveStarNewPrice();
    void AppendStarNewItems();
    void EditStarNewPrice();
    // Re-reads the items view after the price list changed.
    void reopenItems();
    // The four steps above, in one pass, then the items view re-read. The price list is
    // shared by every running copy of the program; what this merge left is remembered.
    void mergeStarItems();
    // Another running copy with another project on the same price list merges its own
    // star items over ours. Before a report or the save of a star row, ours are put back
    // when the price list no longer holds what our last merge left; true when they were.
    bool ensureStarItems();

    static int ItemToFasl(qint64 item);
    static int ItemToReshte(qint64 item);

    // The before-save step of the measurement rows: chapter-default coefficients for
    // the sets whose coefficient is 0, the price-list check, the star flag.
    bool ATRizMetreBeforePost(Dataset &rows);
    // The save check shared by measurement rows and analysed items: the item must be in
    // the year's list (else the user is told and the save refused); its star flags set IsStar.
    bool markStarOrRefuse(Dataset &rows, qint64 item);

private:
    QString starFingerprint();
    QString m_starFingerprint; // of the price list right after this project's merge

    void createProjectDatasets();
    void createPriceListDatasets();
    void createStaticDatasets();
    void addMeasurementFields();
    double chapterDefaultCoef(qint64 item, bool &found);
};
