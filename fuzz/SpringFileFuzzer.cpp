// Spring files from arbitrary bytes: every line read is valid UTF-8 without CR, LF or NUL; the
// untouched sheet always writes, reads back the same and writes the same bytes again; with
// text typed after a line, a refused write names a line that really cannot be encoded; both
// kinds' check reports are made, and the JSON one parses with its fields in place; the
// calculation report shows every result text check reached and, with a picture, one that
// covers a finite box of bounded size.

#include "cli/CheckReport.h"
#include "core/report/CalculationReport.h"
#include "core/report/SpringCheck.h"
#include "core/sheet/SpringFile.h"
#include "core/text/Cp932.h"
#include "core/text/Utf8.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

bool validUtf8(std::string_view text)
{
    while (!text.empty()) {
        const helmaro::Utf8CodePoint point = helmaro::firstCodePoint(text);
        if (point.value == U'\uFFFD' && !text.starts_with("\xEF\xBF\xBD")) {
            return false;
        }
        if (point.value >= 0xD800 && point.value <= 0xDFFF) {
            return false;
        }
        text.remove_prefix(point.length);
    }
    return true;
}

void checkReports(helmaro::SpringKind kind, const helmaro::DataSheet& sheet)
{
    const helmaro::SpringCheck check = helmaro::checkSpringSheet(kind, sheet);
    if (check.verdict.has_value() == check.stop.has_value()) {
        fail("a check needs every result, and a stop has no verdict");
    }
    const std::string text = helmaro::textReport("spring", check);
    if (text.empty() || text.back() != '\n') {
        fail("the text report is not complete lines");
    }
    const std::string line = helmaro::jsonReport({0, "spring"}, check);
    if (line.empty() || line.back() != '\n' || line.find('\n') != line.size() - 1) {
        fail("the JSON report is not one line");
    }
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        fail("the JSON report does not parse");
    }
    const auto& results = json["results"];
    if (!results.is_object() || results.size() != check.results.size()) {
        fail("the JSON results are not the results reached");
    }
    std::size_t i = 0;
    for (const auto& [key, value] : results.items()) {
        if (key != check.results[i].quantity->key || value != check.results[i].text) {
            fail("the JSON results are out of order");
        }
        ++i;
    }

    const helmaro::ReportContent report = helmaro::calculationReport(kind, sheet, {}, "");
    for (const helmaro::CheckedResult& result : check.results) {
        bool shown = false;
        for (const helmaro::ReportRow& row : report.results) {
            shown = shown || (row.symbol == result.quantity->symbol &&
                              row.caption == result.quantity->caption && row.value == result.text);
        }
        if (!shown) {
            fail("a result text check reached is not in the report");
        }
    }
    if ((report.verdict == helmaro::ReportContent::Verdict::Stopped) != check.stop.has_value()) {
        fail("the report's verdict is not check's");
    }
    if (report.outline) {
        const helmaro::SpringOutline& outline = *report.outline;
        std::size_t points = 0;
        for (const helmaro::OutlineStroke& stroke : outline.strokes) {
            points += stroke.points.size();
        }
        if (!std::isfinite(outline.low.z) || !std::isfinite(outline.high.z) ||
            !std::isfinite(outline.low.y) || !std::isfinite(outline.high.y) || points > 5000) {
            fail("the spring's picture is not a finite picture of a few strokes");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const helmaro::DataSheet sheet = helmaro::readSpringFile(bytes);
    for (const std::string& line : sheet.lines()) {
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos || !validUtf8(line)) {
            fail("a line read is not clean UTF-8");
        }
    }

    const auto written = helmaro::writeSpringFile(sheet);
    if (!written) {
        fail("an untouched sheet cannot be written");
    }
    const helmaro::DataSheet again = helmaro::readSpringFile(written.value());
    if (!(again == sheet)) {
        fail("read, write, read gives another sheet");
    }
    const auto rewritten = helmaro::writeSpringFile(again);
    if (!rewritten || rewritten.value() != written.value()) {
        fail("a second write gives other bytes");
    }

    // The user types "@" at the end of the first line: after a foreign lead byte it would join
    // it, and the write must then name that line.
    if (sheet.lineCount() > 0) {
        helmaro::DataSheet edited = sheet;
        edited.replaceLine(0, sheet.line(0) + "@");
        const auto editedWritten = helmaro::writeSpringFile(edited);
        if (!editedWritten) {
            const std::size_t line = editedWritten.error().line;
            if (line >= edited.lineCount() || helmaro::encodeCp932(edited.line(line)).has_value()) {
                fail("a refused write names a line that can be encoded");
            }
        }
    }

    checkReports(helmaro::SpringKind::Tension, sheet);
    checkReports(helmaro::SpringKind::Compression, sheet);
    return 0;
}
