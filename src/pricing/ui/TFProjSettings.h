#pragma once

#include "pricing/ProjectSettings.h"

#include <QDialog>

class DBGrid;
class ProjectSession;
class QLabel;
class QPushButton;
class QTabWidget;
class TFProjFaharesChaptersCoef;
class TMDM;

// The project settings: the project's disciplines and their coefficients, the contract
// particulars, the report logo and the analysed items. Shown modally; it cannot be closed
// while the project has no discipline, and a changed price-list year reopens the project
// (the ProjectSettings rules).
class TFProjSettings : public QDialog
{
    Q_OBJECT
public:
    TFProjSettings(TMDM &mdm, ProjectSession &session, QWidget *parent = nullptr);

    // The chapter default window, a child of this one so that it stays usable beside it.
    TFProjFaharesChaptersCoef *chaptersWindow() const { return m_chapters; }

    // Every way of closing (the button, the close box, Escape) passes the closing rule.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void nameFields();
    QWidget *disciplinesPage();
    QWidget *parametersPage();
    QWidget *reportPage();
    QWidget *analysedItemsPage();

    void saveDiscipline();
    // The analysed item chosen in the price-list browser, into the current row.
    void takeItemFromPriceList();
    void loadLogo();
    void chooseLogo();

    TMDM &m_mdm;
    ProjectSettings m_settings;
    TFProjFaharesChaptersCoef *m_chapters;

    QTabWidget *PageControl1;
    DBGrid *DBGrid1; // the project's disciplines
    DBGrid *DBGrid2; // the year's price lists
    DBGrid *DBGrid3; // parameters
    DBGrid *DBGrid4; // analysed items
    QLabel *Image1;  // the report logo
    QPushButton *BitBtn1;
    QPushButton *Button32;
};
