#pragma once

#include <QString>
#include <QtGlobal>

class Dataset;
class TMDM;

// The progress statements of the open project: creating, checking, choosing and copying
// them. The statements window and the main menu call these; every message goes through
// the prompter.
class Statements
{
public:
    explicit Statements(TMDM &mdm);

    // The main menu's statements command, after the project check: lists every statement
    // and, when the project has exactly one statement whose kind is empty, puts it in
    // editing. Returns true when the edit panel must be shown.
    bool prepareForMenu();

    // Statement code, kind, start date and end date, in this order; tells the user at the
    // first empty one. The statements view runs it before every save, however it is saved.
    static bool requiredFieldsFilled(const Dataset &statement);
    // Checks and saves the statement being edited.
    bool save();
    // A new statement after the last one, in editing.
    void appendNew();
    void cancel();
    // Deletes the current statement; its measurement rows stay in the project.
    void remove();

    // Makes the current statement the chosen one and narrows the measurement rows to it
    // and the current place. Returns the chosen statement's ID (0 when there is none).
    qint64 choose();
    static QString measurementFilter(qint64 statement, qint64 place);

    // Saves the statement being edited and copies into it every measurement row of the
    // statement numbered sourceText. Returns the number of rows copied, or -1 when nothing
    // was copied because of a missing field or a source that is not a statement number.
    // A row whose item is gone from the price list stops the copy there.
    int copyFrom(const QString &sourceText);

private:
    TMDM &m_mdm;
};
