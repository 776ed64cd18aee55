#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away copy of the program folder's shipped databases, made current for the
// test's lifetime, so tests may change price lists and projects freely.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();

    QString path(const QString &relative = {}) const;
    // A file of the build's program folder, which this one copies.
    QString shipped(const QString &relative) const { return m_shipped + relative; }
    // A new project file made from the template (or another shipped file) in the folder.
    QString copyOf(const QString &dbName, const QString &as);

private:
    QTemporaryDir m_dir;
    QString m_shipped;
};
