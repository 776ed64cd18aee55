#pragma once

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>

class ProjectSession;
class QAction;
class QLabel;
class QMenu;
class TMDM;
class TReps;
struct ReportContext;

// The main window: the program's one menu, today's date and the current statement. What
// is open lives in its project session; every project-dependent command asks it first,
// and every command runs inside one guard that turns an error into a message.
//
// The other windows are created after it, as its children, once each (ProgramWindows);
// it shows the statements window without blocking and every other window modally.
class TFMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFMain(TMDM &mdm, QWidget *parent = nullptr);
    ~TFMain() override;

    // The main window of the running program (the first one created).
    static TFMain *instance();

    ProjectSession &session() const { return *m_session; }
    TMDM &mdm() const { return m_mdm; }
    // Both tell the user and return true when the calling command must stop.
    bool CheckIsCloseProj() const;
    bool CheckIsCloseTadilProj() const;

    // The command at a menu path of captions, e.g. {"فايل", "باز کردن"}; nullptr when none.
    QAction *command(const QStringList &path) const;
    QMenu *fileMenu() const { return m_fileMenu; }
    // A window created at start, found by its class name; nullptr when there is none.
    QWidget *programWindow(const QString &className) const;

private:
    enum class Needs { Nothing, Project, TadilProject };

    void buildMenu();
    QMenu *addMenu(QWidget *parentMenu, const QString &caption);
    QAction *addCommand(QWidget *menu, const QString &caption, Needs needs, std::function<void()> run);
    void runGuarded(const std::function<void()> &command);

    void SetOpenFns();
    void MenuOpenClick(const QString &fileName);

    void newProject();
    void openProject();
    void newTadilProject();
    void openTadilProject();
    void tadilOpened(bool opened, const QString &fn, const QString &previous);
    void showStatements();
    void showModal(const QString &className);
    void showReport(const QString &templateName);
    void showAdjustmentReport(const QString &templateName);
    void previewReport(const QString &templateName, const ReportContext &context);
    TReps &reps();
    void notInThisVersion();
    void changeLogo();
    void showCurrentStatement();

    TMDM &m_mdm;
    ProjectSession *m_session;
    QLabel *LToday;
    QLabel *m_statementNo;
    QMenu *m_fileMenu = nullptr;
    QHash<QWidget *, QStringList> m_menuPaths;
    QHash<QString, QAction *> m_commands; // menu path joined by newlines -> command
    int m_menuNumber = 0;
};
