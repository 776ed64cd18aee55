#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class TMDM;
class TTDM;

// The price adjustment of one progress statement against the official indices, in the
// steps the adjustment window's buttons run one by one:
//   A takeStatements    the project's statements into the adjustment project file;
//   B chooseStatement   the statement to adjust, and the one before it;
//   C formPeriods       the quarters each statement spans, with its days in each;
//   D transferCurrent   each discipline's and chapter's amount up to the statement;
//   E transferPrevious  the same amounts of the statement before it;
//   F compute           the adjustment of every chapter, discipline and the statement.
// The state (which statement was chosen) lives as long as the object: the window keeps
// one for the program's run. Every step writes in one transaction and then brings the
// adjustment data module's datasets up to date.
class Adjustment
{
public:
    // projectClosed tells the user and returns true when no project file is open (steps A
    // and D read it).
    Adjustment(TMDM &mdm, TTDM &tdm, std::function<bool()> projectClosed);

    // --- the window's state ------------------------------------------------------------
    QString idsurat;          // the number typed when choosing; empty until chosen
    qint64 CurntID1 = 0;      // the chosen statement's ID ...
    qint64 CurSuratNo1 = 0;   // ... and SoratvaziyatID
    qint64 PriorID = 0;       // the statement before it in table order (itself when first)
    qint64 PrioSuratNo = 0;
    qint64 CurntID = 0;       // the statement the amount transfer processed last
    qint64 CurSuratNo = 0;
    bool isChosen() const { return !idsurat.isEmpty(); }

    // --- the steps --------------------------------------------------------------------------
    // A. Appends every statement of the open project. When the file already holds
    // statements the user is asked first, since they are appended again.
    void takeStatements();
    // B. Asks for the statement's number; false when the user cancels.
    bool chooseStatement();
    // B without the question: a number that names no statement keeps the current row.
    void choose(qint64 id);
    // C, for every statement the statements view holds.
    void formPeriods();
    // D, for the statement before the chosen one and the chosen one, whatever the
    // statements view shows at the time (E needs exactly these two).
    void transferCurrent();
    // E.
    void transferPrevious();
    // F.
    void compute();

    // The adjustment of one chapter in one period: (index / base − 1) × amount difference
    // × days in the period / days of the statement, in extended precision, rounded to
    // whole rials with halves to the even neighbour.
    static qint64 periodAdjustment(double index, double base, qint64 difference, int rozDore, int rozKol);

    // --- the disciplines page ------------------------------------------------------------
    // Adds the discipline of that code to the current statement unless it has it.
    void addDiscipline(qint64 code);
    // Deletes the current statement's discipline of that code with its chapters.
    void removeDiscipline(qint64 code);
    // Deletes every chapter and discipline of the current statement.
    void clearDisciplines();

    // The statements view shows every statement; the disciplines list and the adjustment
    // rows the chosen statement's; all three narrowed to the chosen statement.
    void showAllStatements();
    void showChosenDisciplines();
    void narrowToChosen();

private:
    bool requireChosen() const;
    qint64 currentStatementId() const;
    void refreshData();

    TMDM &m_mdm;
    TTDM &m_tdm;
    std::function<bool()> m_projectClosed;
};
