/*
 * Runs the command-line tool. run parses the arguments, dispatches to help, listReports, info or
 * report, and returns an exit code from Ok, Failed, BadArguments and CannotOpen, while fail writes
 * each problem as one line on the error stream. The object owns a TMDM, a TTDM and a
 * ProjectSession built on the TMDM. Opening a project or an adjustment file loads them, and
 * ProjectOutline and TReps then read from them. A report is built into a ReportOutput and written
 * as PDF, XLSX or CSV. What core code would show in a message box lands in the CliPrompter;
 * openProject and build clear it before their call and read it back afterwards to explain a
 * failure.
 */
#include "cli/SorvanekCli.h"

#include "adjustment/TTDM.h"
#include "app/ProjectSession.h"
#include "cli/CliPrompter.h"
#include "data/TMDM.h"
#include "reports/ProjectOutline.h"
#include "reports/ReportExport.h"
#include "reports/ReportHeader.h"
#include "reports/TReps.h"
#include "reports/render/OutputDocument.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

QString dateText(qint64 yymmdd)
{
    // Formats the packed date as info's statement table prints it.
    return ReportHeader::maskedDate(yymmdd);
}

// "out.pdf" → "out-3.pdf" for place 3.
QString placeFile(const QString &output, qint64 place)
{
    const QFileInfo f(output);
    const QString suffix = f.suffix();
    // The suffix is what follows the last dot, so "a.tar.pdf" becomes "a.tar-3.pdf". With no
    // suffix the number is simply appended: "out" becomes "out-3".
    const QString base = suffix.isEmpty() ? output : output.chopped(suffix.size() + 1);
    return base + QLatin1Char('-') + QString::number(place) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

} // namespace

SorvanekCli::SorvanekCli(CliPrompter &prompter, QTextStream &out, QTextStream &err)
    : m_prompter(prompter), m_out(out), m_err(err), m_mdm(new TMDM), m_tdm(new TTDM),
      m_session(new ProjectSession(*m_mdm))
{
}

SorvanekCli::~SorvanekCli()
{
    // The session was constructed from *m_mdm, so it is deleted before m_mdm.
    delete m_session;
    delete m_tdm;
    delete m_mdm;
}

QString SorvanekCli::help()
{
    // Describes what parse and report accept and how they behave. Keep it in step with them when
    // either changes.
    return QStringLiteral(
        "sorvanek-cli: the reports of Sorvanek (see list-reports) written without a window.\n"
        "\n"
        "Usage:\n"
        "  sorvanek-cli report NAME --project FILE [--statement N | --all-statements]\n"
        "               [--place N | --each-place] --format pdf|xlsx|csv -o OUT\n"
        "  sorvanek-cli report NAME --adjustment FILE [--statement N] --format pdf|xlsx|csv -o OUT\n"
        "  sorvanek-cli list-reports\n"
        "  sorvanek-cli info --project FILE\n"
        "  sorvanek-cli --help\n"
        "\n"
        "  report        writes report NAME (see list-reports) to OUT. Without --statement the report\n"
        "                covers the last statement of the project; --all-statements covers every\n"
        "                statement together. --place N keeps the rows of place N; --each-place writes\n"
        "                one file per place, OUT-<place>.<format>, in place order. N is the number\n"
        "                that info lists. The analysis tables cover the whole project and take no\n"
        "                statement or place. The adjustment reports need --adjustment FILE (and no\n"
        "                project); their --statement N is a statement of the adjustment project,\n"
        "                the last one without it. Without --format the extension of OUT names the\n"
        "                format. PDF works on any report; XLSX and CSV on the reports that are\n"
        "                tables (not on the adjustment sheet frxReport1).\n"
        "  list-reports  every report: its name, its title and what it needs.\n"
        "  info          the project's price-list year, disciplines, statements, places and totals.\n"
        "\n"
        "What it writes: OUT. Opening a project does what the desktop program does on every\n"
        "open: it merges the project's star items into the year's price list in the program's DB\n"
        "folder and numbers measurement rows that have no row number yet. The analysis tables are\n"
        "prepared as the analysis window prepares them (tables 1, 3 and 4 run the 65-percent\n"
        "computation) on a temporary copy of the project, so they write nothing to it. Nothing else\n"
        "is written to the project file, the adjustment file or the price lists.\n"
        "\n"
        "Exit codes: 0 done; 1 the report could not be made or written; 2 bad arguments (an unknown\n"
        "report, statement or place included); 3 the project or adjustment file cannot be opened.\n"
        "\n"
        "راهنما به فارسي:\n"
        "  sorvanek-cli report نام --project فايل [--statement N | --all-statements]\n"
        "               [--place N | --each-place] --format pdf|xlsx|csv -o خروجي\n"
        "  sorvanek-cli report نام --adjustment فايل [--statement N] --format pdf|xlsx|csv -o خروجي\n"
        "  report        گزارش «نام» (فهرست در list-reports) را در فايل خروجي مي نويسد. بدون --statement\n"
        "                گزارش از آخرين صورت وضعيت پروژه است و با --all-statements جمع کل صورت ها.\n"
        "                --place N فقط زير پروژه N را مي آورد و --each-place براي هر زير پروژه يک فايل\n"
        "                جدا مي نويسد (خروجي-شماره). شماره ها همان است که info نشان مي دهد. جداول آناليز\n"
        "                از کل پروژه است و صورت وضعيت و زير پروژه نمي گيرد. گزارشات تعديل --adjustment\n"
        "                مي خواهند و --statement آنها شماره صورت وضعيت پروژه تعديل است (بدون آن آخرين).\n"
        "                PDF براي همه گزارش ها؛ XLSX و CSV براي گزارش هاي جدولي (نه فرم frxReport1).\n"
        "  list-reports  فهرست همه گزارش ها با نام، عنوان و آنچه لازم دارند.\n"
        "  info          سال فهرست بها، رشته ها، صورت وضعيت ها، زير پروژه ها و جمع کل پروژه.\n"
        "  اين ابزار جز فايل خروجي چيزي نمي نويسد، جز آنکه باز کردن پروژه، مانند برنامه، اقلام ستاره دار\n"
        "  پروژه را در فهرست بهاي سال (پوشه DB برنامه) ادغام مي کند و به رديف هاي بي شماره شماره مي دهد.\n"
        "  جداول آناليز مانند پنجره آناليز آماده مي شوند (جداول 1، 3 و 4 محاسبه 65 درصد را انجام مي دهند)،\n"
        "  ولي روي رونوشتي موقت از پروژه؛ پس چيزي در خود پروژه نوشته نمي شود.\n"
        "  کد خروج: 0 انجام شد، 1 گزارش ساخته يا نوشته نشد، 2 ورودي نادرست، 3 پروژه باز نشد.\n");
}

int SorvanekCli::fail(int code, const QString &message)
{
    // One line, whatever the reason's own text holds (engine errors carry a details line).
    m_err << "sorvanek-cli: " << QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed() << Qt::endl;
    // Returning the code lets callers write "return fail(...)".
    return code;
}

int SorvanekCli::run(const QStringList &args)
{
    QString error;
    const std::optional<CliOptions> o = CliOptions::parse(args, error);
    // A parse error exits with BadArguments before any file is touched.
    if (!o)
        return fail(BadArguments, error);
    try {
        switch (o->command) {
        case CliOptions::Command::Help:
            m_out << help();
            return Ok;
        case CliOptions::Command::ListReports:
            return listReports();
        case CliOptions::Command::Info:
            return info(*o);
        case CliOptions::Command::Report:
            return report(*o);
        case CliOptions::Command::None:
            break;
        }
    } catch (const DbError &e) {
        return fail(Failed, QStringLiteral("خواندن پروژه ممکن نشد: %1").arg(e.text()));
    }
    return fail(BadArguments, QStringLiteral("فرماني داده نشده است (no command given)"));
}

int SorvanekCli::listReports()
{
    // One tab-separated line per TReps entry: its name, its title and the file option it needs.
    // Entries that do not need a project are listed as adjustment reports. Filtered reports also
    // show the statement and place options.
    for (const TReps::Entry &e : TReps::entries()) {
        const QString needs = e.needs == TReps::Needs::Project ? QStringLiteral("--project")
                                                               : QStringLiteral("--adjustment [--statement]");
        m_out << e.name << '\t' << e.title << '\t' << needs
              << (e.filtered ? QStringLiteral(" [--statement|--all-statements] [--place|--each-place]") : QString())
              << '\n';
    }
    return Ok;
}

bool SorvanekCli::openProject(const QString &file)
{
    // The messages are cleared first, so that a failure below is explained only by what this open
    // said.
    m_prompter.messages.clear();
    if (!QFileInfo(file).isFile()) {
        fail(CannotOpen, QStringLiteral("فايل پروژه «%1» پيدا نشد (no such file)").arg(file));
        return false;
    }
    // On failure the caller returns CannotOpen itself; the return value of fail is dropped here.
    if (m_session->OpenFile(file))
        return true;
    fail(CannotOpen, m_prompter.messages.isEmpty() ? QStringLiteral("پروژه «%1» باز نشد").arg(file)
                                                   : m_prompter.messages.join(QLatin1Char(' ')));
    return false;
}

// Copies the file through a read-only connection into a fresh temporary folder and returns the
// copy's path. If there is no file, no valid folder, or the open or copy fails, the original path
// is returned and the open goes ahead on it.
QString SorvanekCli::workingCopy(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return file; // opening says it is missing
    // Replacing m_workingFolder destroys any earlier QTemporaryDir, which by default removes its
    // folder. The current copy lives until the next call or until this object is destroyed.
    m_workingFolder = std::make_unique<QTemporaryDir>();
    const QString copy = m_workingFolder->filePath(QFileInfo(file).fileName());
    DbConnection source(QStringLiteral("sorvanek-cli-copy"));
    // A consistent copy also of a file another program is writing; one that is no
    // database is left to the open, which says why.
    if (!m_workingFolder->isValid() || !source.open(file, DbConnection::Mode::ReadOnly) || !source.copyTo(copy))
        return file;
    return copy;
}

bool SorvanekCli::openAdjustment(const QString &file)
{
    if (!QFileInfo(file).isFile()) {
        fail(CannotOpen, QStringLiteral("فايل پروژه تعديل «%1» پيدا نشد (no such file)").arg(file));
        return false;
    }
    // The session is told about the adjustment file only after TTDM has opened it.
    if (m_tdm->OpenTadilFile(file)) {
        m_session->setTadilOpened(file);
        return true;
    }
    fail(CannotOpen, QStringLiteral("فايل «%1» پروژه تعديل نيست يا باز نشد (not an adjustment project)").arg(file));
    return false;
}

std::optional<qint64> SorvanekCli::adjustmentStatement(std::optional<qint64> asked)
{
    DbConnection &file = *m_tdm->ADOConnectionTadilProj;
    // A given number must exist as an ID in Surats, because an invalid QVariant means no row was
    // found. Without a number, the highest ID is used. An unknown ID or an empty table is reported
    // here, and the caller returns BadArguments.
    if (asked) {
        if (file.scalar(QStringLiteral("SELECT ID FROM Surats WHERE ID = ?"), {*asked}).isValid())
            return asked;
        fail(BadArguments, QStringLiteral("صورت وضعيت %1 در پروژه تعديل نيست (no such statement in the adjustment project)")
                               .arg(*asked));
        return std::nullopt;
    }
    const QVariant last = file.scalar(QStringLiteral("SELECT ID FROM Surats ORDER BY ID DESC LIMIT 1"));
    if (last.isValid())
        return last.toLongLong();
    fail(BadArguments, QStringLiteral("پروژه تعديل صورت وضعيتي ندارد (the adjustment project has no statement)"));
    return std::nullopt;
}

std::optional<ReportOutput> SorvanekCli::build(const QString &name, const ReportContext &context, const QString &placeName)
{
    // Cleared first, so that on failure the error line carries only this build's messages.
    m_prompter.messages.clear();
    std::optional<ReportOutput> output = TReps::build(name, context, placeName);
    if (!output) {
        // The builder has said why through the prompter; one line of it.
        const QString why = m_prompter.messages.join(QLatin1Char(' ')).trimmed();
        fail(Failed, why.isEmpty() ? QStringLiteral("گزارش %1 ساخته نشد (the report could not be made)").arg(name)
                                   : QStringLiteral("گزارش %1 ساخته نشد: %2").arg(name, why));
    }
    return output;
}

int SorvanekCli::info(const CliOptions &o)
{
    if (!openProject(o.project))
        return CannotOpen;
    // Each section is printed as tab-separated rows, and the N column is the number that
    // --statement and --place accept.
    const ProjectOutline outline = ProjectOutline::read(*m_mdm);
    m_out << "project (پروژه): " << o.project << '\n';
    m_out << "price-list year (سال فهرست بها): " << outline.year << '\n';
    m_out << "disciplines (رشته ها):\n";
    for (const ProjectOutline::Discipline &d : outline.disciplines)
        m_out << "  " << d.code << '\t' << d.name << '\n';
    m_out << "statements (صورت وضعيت ها): N\tnumber\ttype\tstart\tend\trows\n";
    for (const ProjectOutline::Statement &s : outline.statements)
        m_out << "  " << s.id << '\t' << s.number << '\t' << s.type << '\t' << dateText(s.startDate) << '\t'
              << dateText(s.endDate) << '\t' << s.rows << '\n';
    m_out << "places (زير پروژه ها): N\tname\trows\n";
    for (const ProjectOutline::Place &p : outline.places)
        m_out << "  " << p.id << '\t' << p.name << '\t' << p.rows << '\n';

    // The totals as the grand summary of all statements prints them.
    m_out << "totals, all statements (جمع کل همه صورت ها):\n";
    // The totals are built from frxkholasekol over all statements, with the last statement's ID
    // for the header, or 0 when the project has none.
    const qint64 header = outline.statements.isEmpty() ? 0 : outline.statements.last().id;
    const std::optional<ReportOutput> grand =
        build(QStringLiteral("frxkholasekol"), {m_mdm, m_tdm, TReps::filterFor(TReps::Statements::All, header, {})});
    if (!grand)
        return Failed;
    // Only report footer lines are printed. Cell 1 is the label and the amount is the last
    // non-empty cell from index 2 on. For example, cells "", "Total", "100", "", "250" print
    // "Total: 250".
    for (const ReportLine &l : ReportOutputs::content(*grand)->lines) {
        if (l.kind != ReportLine::Kind::ReportFooter)
            continue;
        QString amount;
        for (int i = 2; i < l.cells.size(); ++i)
            if (!l.cells[i].isEmpty())
                amount = l.cells[i];
        m_out << "  " << l.cells.value(1) << ": " << amount << '\n';
    }
    return Ok;
}

int SorvanekCli::report(const CliOptions &o)
{
    // The checks run in this order, and each returns BadArguments before any file is opened. The
    // report must exist and its file must be given. Adjustment reports take only --statement.
    // Unfiltered project reports take no statement or place option.
    const TReps::Entry *entry = TReps::find(o.reportName);
    if (!entry)
        return fail(BadArguments, QStringLiteral("گزارشي با نام %1 نيست (no such report); sorvanek-cli list-reports").arg(o.reportName));
    const bool project = entry->needs == TReps::Needs::Project;
    if (project && o.project.isEmpty())
        return fail(BadArguments, QStringLiteral("گزارش %1 فايل پروژه مي خواهد (needs --project FILE)").arg(entry->name));
    if (!project && o.adjustment.isEmpty())
        return fail(BadArguments, QStringLiteral("گزارش %1 پروژه تعديل مي خواهد (needs --adjustment FILE)").arg(entry->name));
    if (!project && (o.allStatements || o.place || o.eachPlace))
        return fail(BadArguments, QStringLiteral("گزارش %1 فقط --statement پروژه تعديل را مي گيرد (takes only --statement N of the"
                                                 " adjustment project)")
                                      .arg(entry->name));
    if (project && !entry->filtered && (o.statement || o.allStatements || o.place || o.eachPlace))
        return fail(BadArguments, QStringLiteral("گزارش %1 صورت وضعيت و زير پروژه نمي گيرد (takes no --statement or --place)")
                                      .arg(entry->name));

    // The analysis tables are prepared as the analysis window prepares them, and tables 1,
    // 3 and 4 store the 65-percent computation on the way; the tool writes nothing to the
    // project beyond what opening writes, so they are built on a working copy of it.
    if (!o.project.isEmpty() && !openProject(project && !entry->filtered ? workingCopy(o.project) : o.project))
        return CannotOpen;
    // An adjustment file given alongside a project report is opened as well.
    if (!o.adjustment.isEmpty() && !openAdjustment(o.adjustment))
        return CannotOpen;

    // The filter starts empty. Only adjustment reports get an adjustment statement, and it is
    // checked against the adjustment file.
    ReportContext context{m_mdm, m_tdm, {}};
    if (!project) {
        const std::optional<qint64> statement = adjustmentStatement(o.statement);
        if (!statement)
            return BadArguments;
        context.adjustmentStatementId = *statement;
    }
    // One build and one written file per target. By default there is a single target with no
    // place, written to o.output.
    struct Target
    {
        std::optional<qint64> place;
        QString placeName;
        QString file;
    };
    QList<Target> targets{{std::nullopt, {}, o.output}};
    if (entry->filtered) {
        const ProjectOutline outline = ProjectOutline::read(*m_mdm);
        // The statement is either the one asked for, after a check against the outline, or else
        // the last one. For example, statements 1, 2 and 5 with no --statement give 5. With
        // --all-statements and no statements at all, 0 is passed on.
        qint64 statement = 0;
        if (o.statement) {
            if (!outline.statement(*o.statement))
                return fail(BadArguments, QStringLiteral("صورت وضعيت %1 در پروژه نيست (no such statement; see info)").arg(*o.statement));
            statement = *o.statement;
        } else if (!outline.statements.isEmpty()) {
            statement = outline.statements.last().id;
        } else if (!o.allStatements) {
            return fail(BadArguments, QStringLiteral("پروژه صورت وضعيتي ندارد (the project has no statement)"));
        }
        // The place part of this filter is filled in per target in the loop below.
        context.filter = TReps::filterFor(o.allStatements ? TReps::Statements::All : TReps::Statements::Current, statement, {});
        if (o.place) {
            const ProjectOutline::Place *p = outline.place(*o.place);
            if (!p)
                return fail(BadArguments, QStringLiteral("زير پروژه %1 در پروژه نيست (no such place; see info)").arg(*o.place));
            targets = {{p->id, p->name, o.output}};
        } else if (o.eachPlace) {
            if (outline.places.isEmpty())
                return fail(BadArguments, QStringLiteral("پروژه زير پروژه اي ندارد (the project has no place)"));
            // One target per place in outline order. With places 2 and 7 and "-o r.pdf", the files
            // are r-2.pdf and r-7.pdf.
            targets.clear();
            for (const ProjectOutline::Place &p : outline.places)
                targets << Target{p.id, p.name, placeFile(o.output, p.id)};
        }
    }

    // Targets are built and written in turn, and each file's path is printed on stdout once
    // written. The first failure returns its code; files written before it stay.
    for (const Target &t : targets) {
        context.filter.placeId = t.place;
        const std::optional<ReportOutput> output = build(entry->name, context, t.placeName);
        if (!output)
            return Failed;
        const int code = write(*output, o.format, t.file);
        if (code != Ok)
            return code;
        m_out << t.file << '\n';
    }
    return Ok;
}

int SorvanekCli::write(const ReportOutput &output, CliOptions::Format format, const QString &file)
{
    QString error;
    // For PDF, OutputDocument lays the output out, and nothing comes back when it cannot be laid
    // out.
    if (format == CliOptions::Format::Pdf) {
        const std::unique_ptr<ReportDocument> document = OutputDocument::make(output);
        if (!document)
            return fail(Failed, QStringLiteral("اين گزارش را نمي توان چاپ کرد (this report cannot be laid out)"));
        // A long report shows how far it got, on a terminal only: a caller reading stderr
        // gets nothing but what went wrong.
        ReportDocument::Progress progress;
        // Progress goes to stderr only on a terminal, when painted is a multiple of 50 or equals
        // count. For a count of 120 that gives 50, 100 and 120. "\r" rewrites the same line and
        // the last one ends it.
        if (isatty(fileno(stderr)))
            progress = [this](int painted, int count) {
                if (painted % 50 == 0 || painted == count)
                    m_err << "\r" << painted << " / " << count << (painted == count ? "\n" : "") << Qt::flush;
            };
        return document->writePdf(file, &error, progress) ? Ok : fail(Failed, error);
    }
    const ReportContent *content = ReportOutputs::content(output);
    // A form has no table content, so asking it for XLSX or CSV is treated as a bad argument
    // rather than a failed build.
    if (!content)
        return fail(BadArguments, QStringLiteral("اين گزارش فرم است و جدول ندارد؛ فقط PDF (this report is a form: PDF only)"));
    // The exporter fills error, which fail turns into the single error line.
    const bool written = format == CliOptions::Format::Xlsx ? ReportExport::writeXlsx(*content, file, &error)
                                                            : ReportExport::writeCsv(*content, file, &error);
    return written ? Ok : fail(Failed, error);
}
