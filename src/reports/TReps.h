#pragma once

#include "reports/ReportContext.h"
#include "reports/ReportOutput.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// The report module: the one place that knows every report of the program by its
// template name, with its Persian title, what must be open for it and how its content is
// built. The menus, the custom report window and the command-line tool all go through
// it. It also keeps, for the run, the statement choice the menu reports follow.
class TReps : public QObject
{
    Q_OBJECT
public:
    enum class Needs { Project, AdjustmentProject };
    // rgSurats: the current statement only, or every statement together.
    enum class Statements { Current, All };

    struct Entry
    {
        QString name;  // the template name, "frxrizmetre"
        QString title; // as the report prints it
        Needs needs = Needs::Project;
        // Follows the statement and place choice (ReportContext::filter); the others
        // cover what their own data says.
        bool filtered = false;
        // Nothing when the report cannot be made from what is open; the user has been told
        // why through the Prompter.
        std::function<std::optional<ReportOutput>(const ReportContext &)> build;
    };

    explicit TReps(QObject *parent = nullptr);

    // Every report, in catalogue order.
    static const QList<Entry> &entries();
    static const Entry *find(const QString &name);

    // The title of a report filtered to one place: six spaces and the place's name after
    // the report's own title.
    static QString titleWithPlace(const QString &title, const QString &placeName);

    // Builds report name for context; with a place name, the title carries it. Nothing
    // when the report refuses what is open (a parameter not of its form: the user has
    // been told which). Throws DbError when the data cannot be read and
    // std::invalid_argument for a name that is not a report.
    static std::optional<ReportOutput> build(const QString &name, const ReportContext &context, const QString &placeName = {});

    Statements statements() const { return m_statements; }
    void setStatements(Statements s) { m_statements = s; }
    // The filter of the menu reports: the last statement choice, the current statement
    // in the header, no place.
    ReportFilter menuFilter(qint64 currentStatement) const;
    static ReportFilter filterFor(Statements statements, qint64 currentStatement, std::optional<qint64> place);

    // The report module of the running program (the first one created).
    static TReps *instance();

private:
    Statements m_statements = Statements::Current;
};
