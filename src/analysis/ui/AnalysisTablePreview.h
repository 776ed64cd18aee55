#pragma once

#include <QString>

class QWidget;
class TMDM;

// Shows an analysis table in the report preview, after what the analysis window runs
// before it; a table that cannot be prepared (a parameter the user has been told about)
// shows nothing.
class AnalysisTablePreview
{
public:
    AnalysisTablePreview() = delete;

    static void show(QWidget *parent, TMDM &mdm, const QString &templateName);
};
