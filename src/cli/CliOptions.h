#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The command line of sorvanek-cli, read but not yet checked against any project.
struct CliOptions
{
    enum class Command { None, Help, ListReports, Info, Report };
    enum class Format { Pdf, Xlsx, Csv };

    Command command = Command::None;
    QString reportName;
    QString project;    // absolute: opening a project changes the current folder
    QString adjustment; // absolute
    std::optional<qint64> statement;
    bool allStatements = false;
    std::optional<qint64> place;
    bool eachPlace = false;
    Format format = Format::Pdf;
    QString output; // absolute

    // Reads args (without the program name); on a mistake returns nothing and error says
    // what is wrong, in one line.
    static std::optional<CliOptions> parse(const QStringList &args, QString &error);
    static QString formatSuffix(Format f);
};
