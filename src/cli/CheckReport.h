#pragma once

// The two forms of `helmaro check`'s report on one file: a readable Japanese text, laid out
// like the window's result group, and one JSON object on one line for scripts.

#include "core/report/SpringCheck.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace helmaro {

// Several lines, each ended by a line break. In SI every load, rate, stress and energy is given
// in newtons with the kgf figure in parentheses: "26.0003 N (2.6513 kgf)".
std::string textReport(std::string_view path, const SpringCheck& check, UnitSystem units = UnitSystem::Kgf);

// Which argument a JSON record answers: its position among the files named (from 0), which
// maps it back to the argument even when the name is no valid UTF-8, and the name.
struct RecordSource
{
    std::size_t index;
    std::string_view file;
};

// One line of JSON, ended by a line break: {"version", "index", "file", "kind", "results":
// {key: text} in computation order, "check", "message", "stop": null or {"reason", "at",
// "line", "text"}}.
std::string jsonReport(const RecordSource& source, const SpringCheck& check);

// The record of a file that could not be read: {"version", "index", "file", "error": a stable
// code, "message"}.
std::string jsonErrorReport(const RecordSource& source, std::string_view code, std::string_view message);

} // namespace helmaro
