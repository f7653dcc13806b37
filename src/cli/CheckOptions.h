#pragma once

// The options that say what the engineering checks assume, shared by `helmaro check --checks`
// and `helmaro report`: the end condition, end form, coiling and loading of a compression
// spring, the forcing frequency, and a tension spring's hook bend radius.

#include "cli/OptionScanner.h"
#include "core/checks/EngineeringChecks.h"

#include <string>
#include <string_view>

namespace helmaro {

inline constexpr std::string_view kCheckSettingOptions[] = {"--ends",    "--end-form",  "--loading",
                                                            "--coiling", "--frequency", "--hook-radius"};

// The settings those of the options given say, the defaults for the rest; the usage error
// naming the first option whose value is not one it takes.
Expected<CheckSettings, std::string> checkSettingsFrom(const ScannedArguments& arguments);

} // namespace helmaro
