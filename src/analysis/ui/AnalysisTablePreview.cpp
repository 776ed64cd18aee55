/*
 * Builds the named report template against the data module inside DbGuard and shows any report
 * produced in a modal preview. The wait cursor is restored on success, on an empty result, and
 * before an exception is rethrown.
 */
#include "analysis/ui/AnalysisTablePreview.h"

#include "reports/TReps.h"
#include "reports/render/ReportPreview.h"
#include "util/ui/DbGuard.h"

#include <QApplication>

void AnalysisTablePreview::show(QWidget *parent, TMDM &mdm, const QString &templateName)
{
    DbGuard::run([&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        std::optional<ReportOutput> output;
        try {
            output = TReps::build(templateName, ReportContext{&mdm});
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        if (!output)
            return;
        ReportPreview preview(*output, parent);
        preview.exec();
    });
}
