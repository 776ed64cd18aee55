#include "analysis/ui/AnalysisTablePreview.h"

#include "analysis/tables/AnalysisTables.h"
#include "reports/render/ReportPreview.h"
#include "util/ui/DbGuard.h"

#include <QApplication>

void AnalysisTablePreview::show(QWidget *parent, TMDM &mdm, const QString &templateName)
{
    DbGuard::run([&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        std::optional<ReportContent> content;
        try {
            content = AnalysisTables::prepareAndBuild(mdm, templateName);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        if (!content)
            return;
        ReportPreview preview(*content, parent);
        preview.exec();
    });
}
