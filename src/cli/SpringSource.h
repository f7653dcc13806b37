#pragma once

// A spring file as the commands name it: a path, or "-" for standard input, with its kind from
// the --kind option or else the file's extension. It is read as the windows' "開く" reads: at
// most the data sheet's limit, and from a path only what is a regular file.

#include "cli/OptionScanner.h"
#include "core/sheet/FileAccess.h"
#include "core/sheet/SpringKind.h"
#include "core/text/Expected.h"

#include <optional>
#include <string>
#include <string_view>

namespace helmaro {

inline constexpr std::string_view kStandardStream = "-";
// How messages and reports name standard input.
inline constexpr std::string_view kStandardInputName = QT_TRANSLATE_NOOP("CommandLine", "（標準入力）");

Expected<std::string, FileFailure> readSpringSource(const std::string& name);

// How messages and reports name a source: its name, or "（標準入力）".
std::string shownSourceName(const std::string& name);

// The kind that --kind names; nothing when it is not given; the usage error for another name.
Expected<std::optional<SpringKind>, std::string> givenKind(const ScannedArguments& arguments);

// A source's kind, decided once before it is read: the given one, else its extension's. A
// folder has none (the reading says what it is); standard input without a given kind, and a
// name of neither extension, are usage errors.
Expected<std::optional<SpringKind>, std::string> kindOfSource(std::optional<SpringKind> given,
                                                              const std::string& name);

// What a command says of a source it cannot read: the message, which names the file and the
// cause (and the stable code for scripts is failureCode(), core/sheet/FileAccess.h).
std::string unreadableMessage(const std::string& name, const FileFailure& failure);

} // namespace helmaro
