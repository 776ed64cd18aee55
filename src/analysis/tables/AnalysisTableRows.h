#pragma once

#include "util/Money.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class TMDM;

// One analysed item as the analysis tables read it: the item, its place in the year's list
// and its discipline's coefficients.
struct AnalysisItemRow
{
    qint64 item = 0;
    QString desc;
    QString unit;
    Money phi;  // the list price
    Money phiP; // the contractor's analysed price
    double qty = 0;
    Money mablagh;
    bool star = false;
    bool in65 = false;
    qint64 disciplineCode = 0;
    QString disciplineName;
    int chapterNo = 0;
    QString chapterName;
    double zaribMantaghe = 0, zaribSayer = 0;

    // phi × Qty × ZaribMantaghe × ZaribSayer, not rounded.
    long double total() const;
    // Qty × phi, without coefficients.
    long double plainTotal() const;
};

// One AnalChapters row with its discipline.
struct AnalysisChapterRow
{
    qint64 disciplineCode = 0;
    QString disciplineName;
    int chapterNo = 0;
    QString chapterName;
    int rows = 0, analRows = 0;
    double percent = 0, baravordPercent = 0;
    Money paye, gPaye, mablaghPK;
    double zaribBalaSari = 0;
};

// One ProjFahares row, in table order.
struct AnalysisDisciplineRow
{
    qint64 code = 0;
    QString name;
    Money mablaghBaravord, mablaghPK;
    double zaribBalaSari = 0, zaribMantaghe = 0, zaribTajhizKargah = 0, zaribSayer = 0, zaribTadilAnalyse = 0;
};

// One resource row of an analysed item, with its resource and the item in the year's list.
struct AnalysisResourceRow
{
    qint64 disciplineCode = 0;
    QString disciplineName;
    int chapterNo = 0;
    QString chapterName;
    qint64 item = 0;
    QString itemDesc;
    QString itemUnit;
    Money phi; // the item's list price
    bool star = false;
    int category = 0;
    QString categoryName;
    QString resDesc;
    QString resUnit;
    Money phiP;
    double qtyP = 0, coefP = 0;

    // phiP × QtyP × CoefP, not rounded.
    long double amount() const;
};

// Reads the data sources of the analysis tables from the open project; each throws
// DbError when the project cannot be read.
class AnalysisTableRows
{
public:
    AnalysisTableRows() = delete;

    // The analysed items query in the order discipline, chapter, item.
    static QList<AnalysisItemRow> items(TMDM &mdm);
    // The analysed items view as it stands: its query in its present order.
    static QList<AnalysisItemRow> itemsAsViewed(TMDM &mdm);
    // The chapter rows of the project's disciplines, by discipline and chapter number.
    static QList<AnalysisChapterRow> chapters(TMDM &mdm);
    static QList<AnalysisDisciplineRow> disciplines(TMDM &mdm);
    // Every resource row of the project, by discipline, chapter, item and category.
    static QList<AnalysisResourceRow> resources(TMDM &mdm);
};
