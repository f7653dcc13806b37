#pragma once

// The calculation report of one spring, as texts and figures: the title block, the inputs with
// their symbols and units, the results in the calculation window's order with the design rule
// each is held to and its verdict, the first broken rule's message or where the calculation
// stopped, the engineering checks with the settings they assumed, the force–deflection diagram
// and the line picture. Built from a data sheet's lines exactly as `helmaro check --checks`
// reads them, so every text is the one check reports; the window module lays it out on pages.

#include "core/checks/ForceDiagram.h"
#include "core/report/SpringCheck.h"
#include "core/report/SpringOutline.h"
#include "core/report/SpringParticulars.h"
#include "core/sheet/DataSheet.h"

#include <optional>
#include <string>
#include <vector>

namespace helmaro {

// One row of the inputs or the results.
struct ReportRow
{
    std::string caption{};
    std::string symbol{};
    std::string value{}; // the sheet line or the result text, as it stands; in SI converted
    std::string unit{};
    std::string kgf{};           // in SI, a converted figure as the program's kgf figure: "2.6513 kgf"
    std::string criterion{};     // the design rule stated at this row, if any
    std::optional<bool> holds{}; // its verdict, once the calculation reached the rules
    bool stopped = false;        // the calculation stopped at this quantity
};

struct ReportCheckRow
{
    std::string caption{};
    std::string value{}; // the figure, or the note in words when there is none
    bool note = false;   // the value is a note in words
    std::string unit{};
    std::string kgf{};     // in SI, a converted figure as the program's kgf figure
    std::string verdict{}; // holds, fails or advice, in words
    bool fails = false;
    std::string source{};
};

struct ReportContent
{
    SpringKind kind = SpringKind::Tension;
    std::string title;   // the compression or tension spring calculation report
    std::string subject; // the PDF's subject
    std::string name;
    std::string partCode;
    std::string drawingNumber;
    std::string material;
    std::string date;
    std::string program; // "Helmaro 2.01"
    std::string author;  // the PDF's author; empty unless given
    UnitSystem units = UnitSystem::Kgf;

    // The first section: what the maker quotes and builds from.
    ParticularsTable particulars;

    std::vector<ReportRow> inputs;
    std::vector<ReportRow> results;
    // The verdict under the results: every rule holds, the first broken rule's message (as the
    // window shows it), or where and why the calculation stopped.
    enum class Verdict
    {
        Passed,
        Broken,
        Stopped,
    };
    Verdict verdict = Verdict::Passed;
    std::string verdictText;
    // The whole first page's word: every design rule and engineering check holds, or those that
    // do not, by name; or that the calculation stopped; and the makers' advice on the tolerances.
    std::string overall;
    bool overallHolds = true;

    std::string settings; // what the checks assumed, in words
    std::vector<ReportCheckRow> checks;
    std::optional<ForceDiagram> diagram;
    std::optional<SpringOutline> outline;
};

// `date` as the title block shows it.
ReportContent calculationReport(SpringKind kind, const DataSheet& sheet, const CheckSettings& settings,
                                const std::string& date, const MakerExtras& extras = {},
                                UnitSystem units = UnitSystem::Kgf);

// What the window module needs to lay a report out without a window: the spring file's bytes
// and what the command line says of the checks.
struct ReportRequest
{
    SpringKind kind = SpringKind::Tension;
    std::string sheetBytes;
    CheckSettings settings;
    std::string author;
    MakerExtras extras;
    UnitSystem units = UnitSystem::Kgf;
};

} // namespace helmaro
