#pragma once

#include <QStringList>

class ProjectSession;

// What the program is given when it starts: `sorvanek FILE` opens the project FILE, as
// desktop programs open the file they are started on.
class CommandLine
{
public:
    CommandLine() = delete;

    // The project file among the arguments (the first after the program that is not an
    // option), as an absolute path; empty when none is given.
    static QString projectFile(const QStringList &arguments);
    // Opens the project file given, if any; a missing file is said so. False when a file
    // was given and did not open.
    static bool openProject(ProjectSession &session, const QStringList &arguments);
};
