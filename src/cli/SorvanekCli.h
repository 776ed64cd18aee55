#pragma once

#include "cli/CliOptions.h"
#include "reports/ReportOutput.h"
#include "reports/TReps.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <optional>

class CliPrompter;
class TMDM;
class TTDM;
class ProjectSession;

// The commands of sorvanek-cli over the program's core: the report catalogue, a project's
// outline, and any report of the catalogue written as PDF, XLSX or CSV. It opens projects
// exactly as the desktop program does and answers every question core asks with "cancel".
class SorvanekCli
{
public:
    enum Exit { Ok = 0, Failed = 1, BadArguments = 2, CannotOpen = 3 };

    SorvanekCli(CliPrompter &prompter, QTextStream &out, QTextStream &err);
    ~SorvanekCli();

    int run(const QStringList &args);
    static QString help();

private:
    int listReports();
    int info(const CliOptions &o);
    int report(const CliOptions &o);
    bool openProject(const QString &file);
    bool openAdjustment(const QString &file);
    // A consistent copy of the project in a folder of the run, for the reports whose
    // preparation writes; the file itself when it cannot be copied (its open then says why).
    QString workingCopy(const QString &file);
    // The statement of the open adjustment project to report: the one asked for, or the
    // last one. Nothing (with the message said) when there is no such statement.
    std::optional<qint64> adjustmentStatement(std::optional<qint64> asked);
    // A report of the catalogue; nothing (with the builder's reason said) when it refuses.
    std::optional<ReportOutput> build(const QString &name, const ReportContext &context, const QString &placeName = {});
    // Writes one built report; false (with the message said) when it cannot.
    int write(const ReportOutput &output, CliOptions::Format format, const QString &file);
    int fail(int code, const QString &message);

    CliPrompter &m_prompter;
    QTextStream &m_out;
    QTextStream &m_err;
    TMDM *m_mdm;
    TTDM *m_tdm;
    ProjectSession *m_session;
    std::unique_ptr<QTemporaryDir> m_workingFolder;
};
