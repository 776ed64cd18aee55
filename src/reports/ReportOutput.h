#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportSheet.h"

#include <variant>

// What building a report gives: banded content that flows over pages, or a free-form
// sheet whose texts sit at fixed places. The engine paints either; only banded content
// has a table to export.
using ReportOutput = std::variant<ReportContent, ReportSheet>;

namespace ReportOutputs {

inline QString title(const ReportOutput &o)
{
    return std::visit([](const auto &r) { return r.title; }, o);
}

inline void setTitle(ReportOutput &o, const QString &title)
{
    std::visit([&title](auto &r) { r.title = title; }, o);
}

inline const ReportContent *content(const ReportOutput &o)
{
    return std::get_if<ReportContent>(&o);
}

} // namespace ReportOutputs
