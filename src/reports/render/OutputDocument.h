#pragma once

#include "reports/ReportOutput.h"
#include "reports/render/ReportDocument.h"

#include <memory>

// The pages of a built report, whichever kind it is: banded content laid out by the
// banded painter, a free-form sheet by the sheet painter.
class OutputDocument
{
public:
    OutputDocument() = delete;

    // nullptr for an output the engine cannot lay out.
    static std::unique_ptr<ReportDocument> make(const ReportOutput &output);
};
