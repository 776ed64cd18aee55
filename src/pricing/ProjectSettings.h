#pragma once

#include <QString>

class Dataset;
class TMDM;
class ProjectSession;

// The rules of the project settings: choosing disciplines with their chapter defaults,
// overwriting a chapter's coefficient in every measurement row, and reopening the project
// when its price-list year changes.
class ProjectSettings
{
public:
    ProjectSettings(TMDM &mdm, ProjectSession &session);
    ~ProjectSettings();
    ProjectSettings(const ProjectSettings &) = delete;
    ProjectSettings &operator=(const ProjectSettings &) = delete;

    // The save check of a project parameter: the price-list year must be one whose
    // database the program has (the user is told which years it has, and the row stays
    // in editing); it is stored as two plain digits.
    bool parameterMayBeSaved(Dataset &params);

    // Adds the current discipline of the year's price lists to the project, with 1 in its
    // ten coefficients and a default of 1 for each of its chapters. A discipline already
    // chosen is left alone; returns true when one was added.
    bool addDiscipline();

    // Writes the current chapter default's coefficient (three decimals) into ZaribP,
    // ZaribN and ZaribK of every measurement row of that chapter.
    void overwriteChapterCoef();
    // The rows of one discipline and chapter are those whose code, divided by 10,000 and
    // rounded with halves to even, equals discipline × 100 + chapter.
    static QString overwriteStatement(double coef, qint64 discipline, qint64 chapter);

    // Deletes every analysed item of the project, one row after another from the first, in
    // one pass; their resource rows stay.
    void clearAnalysedItems();

    // The year as it stood when the window was shown.
    void windowShown();
    // On a change of page: reopens the project when the year was changed meanwhile.
    void pageChanged();
    // The closing rule: false (and the user told why) while no discipline is chosen;
    // otherwise reopens the project if its year changed.
    bool tryClose();

private:
    QString currentYear();
    void reopenIfYearChanged();

    TMDM &m_mdm;
    ProjectSession &m_session;
};
