#pragma once

#include "data/PriceListUsers.h"

#include <QObject>
#include <QString>

class TMDM;

// What is open in the running program and the commands that open, create and copy
// project files. The main window shows this state; every project-dependent command
// asks it first.
class ProjectSession : public QObject
{
    Q_OBJECT
public:
    explicit ProjectSession(TMDM &mdm, QObject *parent = nullptr);

    // A project file opened in this run. A failed open leaves everything as it was
    // before it: the project opened before (if any) stays the open one.
    bool IsProjOpen = false;
    bool IsTadilProjOpen = false;
    QString CurProjFileName;
    QString CurTadilFileName;
    // The year a project without a recorded year opens against; the project settings
    // window keeps it.
    QString Entering_SaleFehrest = QStringLiteral("95");

    QString title() const;

    // Both tell the user and return true when the command must stop.
    bool CheckIsCloseProj() const;
    bool CheckIsCloseTadilProj() const;

    // The start-up connection: the year-95 price list, so the browser works at once.
    void connectDefaultPriceList();

    // Opens a project file; on failure tells the user once and returns false, with every
    // connection back on the file it was on before. A damaged file is opened only when
    // the user asks to look at it, read-only.
    bool OpenFile(const QString &fn);
    // True while the open project is a damaged file opened read-only to look at: its
    // figures may be short and must not be taken as the project's.
    bool isDamagedView() const { return m_damagedView; }
    // How long the reads of one open may take before the file is refused as hostile.
    void setOpenTimeLimit(qint64 msecs) { m_openTimeLimit = msecs; }
    // Asks for a name, copies the template there and opens it; true when a project was
    // created and opened (the caller then shows the project settings).
    bool NewProject();
    // Copies the open project under a new name; the open file stays the working one.
    bool SaveAs();

    // The adjustment project the title names when it was opened last.
    void setTadilOpened(const QString &fn);

signals:
    void titleChanged(const QString &title);
    void projectOpened(const QString &fn);

private:
    enum class Failure { None, NotADatabase, NoPriceList, Other };
    // Where the connections stand, so that a failed open can put them back.
    struct Placement
    {
        bool projectOpen = false;
        QString projectFile;
        bool readOnly = false;
        QString year;
        QString priceListFile;
        QString staticFile;
    };
    Placement placement() const;
    void restore(const Placement &before);
    Failure openSteps(const QString &fn, bool readOnly, const QString &knownYear, QString &year, QString &detail);
    void fallBackToNoProject(const Placement &before);
    bool mayOpen(const QString &fn, bool &readOnly);
    void setTitleFile(const QString &fn);

    TMDM &m_mdm;
    QString m_titleFile;
    PriceListUsers m_users;
    bool m_damagedView = false;
    qint64 m_openTimeLimit = 60000;
    QString m_yearNotice; // said once the open has succeeded
};
