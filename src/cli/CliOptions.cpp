/*
 * Turns the tool's argument list into a CliOptions value, or into nothing plus a one-line error.
 * The first argument picks the command, and for report the next one must be the report name. The
 * remaining arguments are read left to right through one shared index: options that take a value
 * consume the following argument, and each result is stored on the same CliOptions. Checks that
 * involve several options run only after the loop, so option order does not matter to them. These
 * are info needing a project, the pairs that exclude each other, report needing an output, and the
 * format taken from the extension.
 */
#include "cli/CliOptions.h"

#include <QFileInfo>

namespace {

// Persian and Arabic-Indic digits are read as the digits they are.
std::optional<qint64> positiveNumber(const QString &text)
{
    QString ascii;
    for (const QChar c : text.trimmed()) {
        // A character that is not a digit stays in the string and makes the conversion fail. A
        // leading "-" also stays, so "-3" converts to -3, which n > 0 then rejects, as it does 0.
        const int d = c.digitValue();
        ascii += d >= 0 ? QChar(u'0' + d) : c;
    }
    bool ok = false;
    const qint64 n = ascii.toLongLong(&ok);
    return ok && n > 0 ? std::optional<qint64>(n) : std::nullopt;
}

// The path is resolved against the current folder at parse time, before anything is opened.
QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString CliOptions::formatSuffix(Format f)
{
    // The extension written for each format. The empty return after the switch is reached only by
    // a value outside the enum.
    switch (f) {
    case Format::Pdf:
        return QStringLiteral("pdf");
    case Format::Xlsx:
        return QStringLiteral("xlsx");
    case Format::Csv:
        return QStringLiteral("csv");
    }
    return {};
}

std::optional<CliOptions> CliOptions::parse(const QStringList &args, QString &error)
{
    CliOptions o;
    // An empty list is an error, not a request for help.
    if (args.isEmpty()) {
        error = QStringLiteral("فرماني داده نشده است (no command given); sorvanek-cli --help");
        return std::nullopt;
    }
    int i = 0;
    const QString command = args[i++];
    // Help also wins later in the loop, and parsing stops there. "info --help --bogus" gives Help,
    // while "info --bogus --help" fails on --bogus first.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        o.command = Command::Help;
        return o;
    }
    if (command == QLatin1String("list-reports"))
        o.command = Command::ListReports;
    else if (command == QLatin1String("info"))
        o.command = Command::Info;
    else if (command == QLatin1String("report")) {
        o.command = Command::Report;
        // The name must follow report directly and must not look like an option. "report -o x.pdf"
        // is therefore an error, not a report named "-o".
        if (i >= args.size() || args[i].startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("نام گزارش داده نشده است (report needs a report name); sorvanek-cli list-reports");
            return std::nullopt;
        }
        o.reportName = args[i++];
    } else {
        error = QStringLiteral("فرمان ناشناخته: %1 (unknown command)").arg(command);
        return std::nullopt;
    }

    bool formatGiven = false;
    // Takes the argument after the option by advancing the shared index. A value that begins with
    // "-" is taken as it is: "-o --format" makes "--format" the output path.
    const auto value = [&](const QString &option) -> std::optional<QString> {
        if (i >= args.size()) {
            error = QStringLiteral("گزينه %1 مقدار مي خواهد (%1 needs a value)").arg(option);
            return std::nullopt;
        }
        return args[i++];
    };
    // A repeated option overwrites the earlier one: "--statement 2 --statement 5" keeps 5.
    while (i < args.size()) {
        const QString a = args[i++];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.command = Command::Help;
            return o;
        }
        const bool takesValue = a == QLatin1String("--project") || a == QLatin1String("--adjustment")
                                || a == QLatin1String("--statement") || a == QLatin1String("--place")
                                || a == QLatin1String("--format") || a == QLatin1String("-o")
                                || a == QLatin1String("--output");
        // The only flags are --all-statements and --each-place. Under info or list-reports they
        // are reported as unknown options.
        if (!takesValue) {
            if (a == QLatin1String("--all-statements") && o.command == Command::Report)
                o.allStatements = true;
            else if (a == QLatin1String("--each-place") && o.command == Command::Report)
                o.eachPlace = true;
            else {
                error = QStringLiteral("گزينه ناشناخته: %1 (unknown option)").arg(a);
                return std::nullopt;
            }
            continue;
        }
        const std::optional<QString> v = value(a);
        if (!v)
            return std::nullopt;
        // --project is accepted with every command, list-reports included. Every other value
        // option is rejected unless the command is report.
        if (a == QLatin1String("--project"))
            o.project = absolute(*v);
        else if (o.command != Command::Report) {
            error = QStringLiteral("گزينه %1 فقط براي فرمان report است (%1 is an option of report)").arg(a);
            return std::nullopt;
        } else if (a == QLatin1String("--adjustment"))
            o.adjustment = absolute(*v);
        else if (a == QLatin1String("--statement") || a == QLatin1String("--place")) {
            // Both options go through positiveNumber, and the conditional below picks which
            // optional receives the number.
            const std::optional<qint64> n = positiveNumber(*v);
            if (!n) {
                error = QStringLiteral("%1 بايد عدد صحيح مثبت باشد: %2 (%1 takes a positive whole number)").arg(a, *v);
                return std::nullopt;
            }
            (a == QLatin1String("--statement") ? o.statement : o.place) = n;
        } else if (a == QLatin1String("--format")) {
            // Format names ignore case, so "PDF" works. formatGiven keeps the extension check
            // below from overriding an explicit choice.
            const QString f = v->toLower();
            if (f == QLatin1String("pdf"))
                o.format = Format::Pdf;
            else if (f == QLatin1String("xlsx"))
                o.format = Format::Xlsx;
            else if (f == QLatin1String("csv"))
                o.format = Format::Csv;
            else {
                error = QStringLiteral("قالب ناشناخته: %1؛ pdf، xlsx يا csv (unknown format)").arg(*v);
                return std::nullopt;
            }
            formatGiven = true;
        } else
            o.output = absolute(*v);
    }

    // Only info requires a project at this point. Report checks which file it needs once the
    // report is known.
    if (o.command == Command::Info && o.project.isEmpty()) {
        error = QStringLiteral("فايل پروژه داده نشده است (info needs --project FILE)");
        return std::nullopt;
    }
    if (o.command != Command::Report)
        return o;
    // Each exclusion is checked only within its own pair, so --statement 3 with --each-place is
    // allowed.
    if (o.statement && o.allStatements) {
        error = QStringLiteral("--statement و --all-statements با هم داده شده اند (give one of them)");
        return std::nullopt;
    }
    if (o.place && o.eachPlace) {
        error = QStringLiteral("--place و --each-place با هم داده شده اند (give one of them)");
        return std::nullopt;
    }
    if (o.output.isEmpty()) {
        error = QStringLiteral("فايل خروجي داده نشده است (report needs -o OUT)");
        return std::nullopt;
    }
    // For example, "out.XLSX" selects Xlsx and "out.pdf" keeps the default Pdf. "out" or "out.txt"
    // is an error.
    if (!formatGiven) {
        // The output's extension names the format when --format is left out.
        const QString suffix = QFileInfo(o.output).suffix().toLower();
        if (suffix == QLatin1String("xlsx"))
            o.format = Format::Xlsx;
        else if (suffix == QLatin1String("csv"))
            o.format = Format::Csv;
        else if (suffix != QLatin1String("pdf")) {
            error = QStringLiteral("قالب خروجي داده نشده است (report needs --format pdf|xlsx|csv)");
            return std::nullopt;
        }
    }
    return o;
}
