#pragma once

#include <QWidget>

class DBGrid;
class ProjectSettings;
class QPushButton;
class TMDM;

// The chapter default coefficients of the project's disciplines: the disciplines on one
// side, the chapters of the current one on the other, their coefficients edited in place.
// Shown beside the project settings, not modally.
class TFProjFaharesChaptersCoef : public QWidget
{
    Q_OBJECT
public:
    TFProjFaharesChaptersCoef(TMDM &mdm, ProjectSettings &settings, QWidget *parent = nullptr);

protected:
    // A coefficient typed last is saved when the window closes, so closing never drops it.
    void closeEvent(QCloseEvent *event) override;

private:
    TMDM &m_mdm;
    ProjectSettings &m_settings;

    DBGrid *DBGrid1; // disciplines
    DBGrid *DBGrid2; // chapters of the current discipline
    QPushButton *Button1;
};
