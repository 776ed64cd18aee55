#pragma once

#include "util/Money.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// One analysed item as the chapter analysis reads it: where it belongs and its two
// amounts, each already rounded to whole rials.
struct AnalysedItemAmounts
{
    qint64 disciplineCode = 0;
    int chapterNo = 0;
    QString chapterName;
    bool star = false; // a non-base item
    bool in65 = false;
    qint64 estimate = 0;   // round(phi × Qty × ZaribMantaghe × ZaribSayer)
    qint64 contractor = 0; // round(phiP × Qty × ZaribMantaghe × ZaribSayer)
};

// One row of AnalChapters.
struct AnalChapter
{
    qint64 id = 0; // 0 until stored
    qint64 faharesId = 0; // the discipline code
    int chapterNo = 0;
    QString chapterName;
    int rows = 0;
    int analRows = 0;
    double percent = 0;         // the contractor's ratio, a factor such as 1.085
    double baravordPercent = 0; // share of the discipline estimate, in percent
    Money paye, gPaye, baravord65, pishnahad65, mablaghPK;
};

// The figures of one ProjFahares row that the chapter analysis reads and writes.
struct AnalDiscipline
{
    qint64 id = 0;
    qint64 code = 0;
    QString name;
    double zaribPeyman = 0;
    double percent = 0; // share of the project estimate, in percent
    double zaribTadilAnalyse = 1;
    Money mablaghBaravord, mablaghPK;
};

// The chapter and discipline analysis of a project, worked in memory: the chapters and
// disciplines as stored, and the four operations over them. An operation that would
// divide by zero changes nothing and says why, naming the discipline, so the caller can
// keep the file as it was.
class ChapterAnalysis
{
public:
    QList<AnalDiscipline> disciplines; // in table order
    QList<AnalChapter> chapters;       // in table order, also those of codes no discipline has

    // Pake fosul: every chapter of a discipline of the project removed.
    void clearChapters();
    // Ijad: the items added into their chapters (appended as met), then every chapter's
    // share and ratio and every discipline's estimate, ratio and share. Adds to existing
    // chapters, as the operation always has. readSiteEquipment runs where the project's
    // site-equipment parameter is read; projectEstimate receives the project estimate.
    std::optional<QString> form(const QList<AnalysedItemAmounts> &items, const std::function<void()> &readSiteEquipment,
                                qint64 &projectEstimate);
    // Chapters without a ratio take their discipline's; every chapter's and discipline's
    // contractor amount follows.
    void spreadToChapters();
    // Disciplines without a ratio take the weighted ratio of the others.
    std::optional<QString> spreadToDisciplines();

    // The four operations in the order of the analysis window's button, the chapter pass
    // twice: the first refusal stops it.
    std::optional<QString> formAll(const QList<AnalysedItemAmounts> &items,
                                   const std::function<void()> &readSiteEquipment, qint64 &projectEstimate);

    // round(value × 10000) / 10000, halves to the even neighbour.
    static double fourDecimals(long double value);
};
