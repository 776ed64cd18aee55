#pragma once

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

    // A project file opened in this run. After a failed open no project counts as open
    // until the next successful one, so no command works on a half-opened file.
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

    // Opens a project file; on failure tells the user once and returns false.
    bool OpenFile(const QString &fn);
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
    enum class Failure { None, NotADatabase, NotAProject, NoPriceList, Other };
    Failure openSteps(const QString &fn, QString &year, QString &detail);
    void fallBackToNoProject();
    void setTitleFile(const QString &fn);

    TMDM &m_mdm;
    QString m_titleFile;
};
