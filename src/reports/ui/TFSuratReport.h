#pragma once

#include "reports/CustomReportChoice.h"
#include "reports/ReportOutput.h"

#include <QDialog>
#include <functional>

class DBGrid;
class QPushButton;
class QRadioButton;
class QGroupBox;
class TMDM;

// The custom report window: the places, sharing the current place with the rest of the
// program, and the four choices of report kind, parties, places and statements. "OK"
// shows the chosen report (one preview after another for each place separately) and
// closes the window; the statement choice stays with the report module for the menu
// reports.
class TFSuratReport : public QDialog
{
    Q_OBJECT
public:
    explicit TFSuratReport(TMDM &mdm, QWidget *parent = nullptr);

    DBGrid *DBGrid1; // places
    QGroupBox *RGReportType;
    QGroupBox *RGTyp;
    QGroupBox *RGSubProj;
    QGroupBox *rgSurats;
    QPushButton *BitBtn1; // OK
    QPushButton *BitBtn2; // Close

    CustomReportChoice choice() const;
    void setChoice(const CustomReportChoice &c);

    // Shows one built report and returns when the user closes it; the modal preview
    // unless replaced.
    std::function<void(const ReportOutput &)> showReport;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGroupBox *choiceGroup(const char *name, const QString &caption, const QStringList &items, int initial);
    static int checkedIndex(const QGroupBox *group);
    static void check(QGroupBox *group, int index);
    void produce();

    TMDM &m_mdm;
};
