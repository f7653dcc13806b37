#pragma once

// The drawing `helmaro print` and the calculation report `helmaro report` ask of the window
// module: a spring data file's bytes drawn as PDF bytes on Qt's offscreen platform, with no
// window and no display.

#include "core/report/CalculationReport.h"
#include "core/sheet/SpringKind.h"

#include <optional>
#include <string>

namespace helmaro {

// `argc` and `argv` are the program's, for Qt; nothing when the page cannot be drawn.
std::optional<std::string> drawSpringPdf(int argc, char** argv, Language language, SpringKind kind,
                                         const std::string& sheetBytes, UnitSystem units = UnitSystem::Kgf);

// The report of the request's spring, dated today.
std::optional<std::string> drawReportPdf(int argc, char** argv, Language language,
                                         const ReportRequest& request);

} // namespace helmaro
