/*
 * Implements the desktop Prompter with right-to-left Qt dialogs placed over the active modal
 * widget or, failing that, the active window. Message boxes and file choosers are built here,
 * while the answer-button and whole-number questions are handed to udlg unchanged. Both file
 * choosers go through runFileDialog, which first turns the given filter into Qt's ";;"-joined form
 * with qtFilter and returns an empty string when nothing is chosen.
 */
#include "util/ui/WidgetPrompter.h"

#include "util/ui/udlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Prefers the topmost modal window, so a dialog opened from inside another dialog stacks over it;
// with no active window at all it returns null and the dialog opens unparented.
QWidget *owner()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

// "*.mdb" of the first filter, so a name typed without an extension gets it.
QString defaultSuffix(const QString &qtFilter)
{
    // Captures the letters after the first "*." in the text: for "Project File (*.mdb);;TextFile
    // (*.txt *.prn *.dat)" it yields "mdb". With no such pattern, as for "*" or an empty filter,
    // the result is empty and no suffix is added.
    static const QRegularExpression firstPattern(QStringLiteral(R"(\*\.(\w+))"));
    const auto m = firstPattern.match(qtFilter);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString runFileDialog(QFileDialog::AcceptMode mode, const QString &caption, const QString &filter)
{
    QFileDialog dialog(owner(), caption);
    // Qt's own chooser, not the desktop's: it is right-to-left like the rest of the program.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setAcceptMode(mode);
    // Converting here lets callers pass either filter form; an empty filter leaves the dialog
    // showing every file.
    const QString filters = WidgetPrompter::qtFilter(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The suffix always comes from the first filter, whichever filter the user picks in the
        // list.
        dialog.setDefaultSuffix(defaultSuffix(filters));
        // The commands that save ask their own question about an existing file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        // An open dialog accepts only a file that already exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A cancelled dialog, or one accepted with no file, gives an empty string; of several selected
    // files only the first is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void WidgetPrompter::message(const QString &text)
{
    // One OK button and no icon, titled with the program's display name.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, owner());
    box.setLayoutDirection(Qt::RightToLeft);
    box.exec();
}

int WidgetPrompter::showDlg(const QString &news, const QString &b0, const QString &b1,
                            const QString &b2, const QString &cap, const QString &b3)
{
    return udlg::ShowDlg(news, b0, b1, b2, cap, b3);
}

int WidgetPrompter::getInt64(const QString &news, qint64 &val, const QString &cap)
{
    return udlg::GetInt64(news, val, cap);
}

QString WidgetPrompter::openFileName(const QString &caption, const QString &filter)
{
    return runFileDialog(QFileDialog::AcceptOpen, caption, filter);
}

QString WidgetPrompter::saveFileName(const QString &caption, const QString &filter)
{
    return runFileDialog(QFileDialog::AcceptSave, caption, filter);
}

QString WidgetPrompter::qtFilter(const QString &filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // A trailing description without patterns is dropped: "A|*.a|B" gives only "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.trimmed());
    }
    return filters.join(QStringLiteral(";;"));
}
