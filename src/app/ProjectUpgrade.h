#pragma once

#include <QList>
#include <QString>
#include <functional>

class DbConnection;
class ProjectSession;
class TMDM;

// Brings a project file of an earlier version to the current schema, in place: a fixed
// sequence of schema groups, each skipped from its first step that fails (so what a file
// already has is left alone), and one pass that gives every measurement row a statement
// and carries the old single set of measures into the contractor's set.
//
// The whole upgrade is one transaction on the project connection: it is stored
// completely or not at all, and a crash in the middle leaves the file as it was.
//
// The upgrade does not open the file as the project: afterwards the project opened
// before (if any) is opened again, so the program's state is what it was, with the
// upgraded content when the upgraded file was that project.
class ProjectUpgrade
{
public:
    ProjectUpgrade(TMDM &mdm, ProjectSession &session);

    // The menu command: asks for the file, then upgrades it. True when a file was upgraded.
    bool run();
    // Upgrades fn; tells the user the outcome. True when the file was upgraded.
    bool upgrade(const QString &fn);

private:
    enum class Outcome { Upgraded, NotAProject, RowRefused, Failed };

    Outcome upgradeSteps(const QString &fn, QString &detail);
    void runSchemaAndRows(QString &detail, Outcome &outcome);
    // Runs steps in order up to the first that fails; true when the first one succeeded.
    bool group(const QList<std::function<void()>> &steps);
    std::function<void()> sql(const QString &statement);
    std::function<void()> retype(const QString &table, const QString &column, const QString &type);
    // Gives rows without a statement the first one and, when asked, carries the old
    // single set of measures into the contractor's set; every changed row is saved
    // through the measurement rows' before-save rules.
    Outcome rowPass(bool carryOldMeasures, QString &detail);
    void restoreSession();

    TMDM &m_mdm;
    ProjectSession &m_session;
    DbConnection *m_project;
    QString m_previousProject;
};
