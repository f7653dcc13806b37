#pragma once

// The options that say what the engineering checks assume, shared by `helmaro check --checks`
// and `helmaro report`: the end condition, end form, coiling and loading of a compression
// spring, the forcing frequency, a tension spring's hook bend and loop radii, and the wire's
// Young's modulus and density for a material the program does not list (or to replace a listed
// one's).

#include "cli/OptionScanner.h"
#include "core/checks/EngineeringChecks.h"
#include "core/report/CheckSettingTable.h"
#include "core/report/SpringCheck.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

// Each setting's option (CheckSettingTable.h), each taking a value.
inline constexpr auto kCheckSettingOptions = [] {
    std::array<OptionSpec, kCheckSettings.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = {kCheckSettings[i].option, {}, true};
    }
    return all;
}();

// A command's own options followed by the checks' settings.
template <std::size_t N>
constexpr std::array<OptionSpec, N + kCheckSettingOptions.size()>
withCheckSettingOptions(const std::array<OptionSpec, N>& own)
{
    std::array<OptionSpec, N + kCheckSettingOptions.size()> all{};
    std::size_t next = 0;
    for (const OptionSpec& option : own) {
        all[next++] = option;
    }
    for (const OptionSpec& option : kCheckSettingOptions) {
        all[next++] = option;
    }
    return all;
}

// The settings those of the options given say, the defaults for the rest; the usage error
// naming the first option whose value is not one it takes.
Expected<CheckSettings, std::string> checkSettingsFrom(const ScannedArguments& arguments);

// The usage lines of these settings, or of all, one for each, with the kind it serves and its
// default.
std::string checkSettingHelp(std::span<const CheckSetting> settings);
std::string checkSettingHelp();
// The settings' options in a list, "--ends、--end-form、…", in lines of the usage.
std::string checkSettingOptionList();

// The unit system `--units kgf|si` names, kgf unless given; the usage error naming the option
// and the two names otherwise. Its usage line.
inline constexpr OptionSpec kUnitsOption{"--units", {}, true};
Expected<UnitSystem, std::string> unitSystemFrom(const ScannedArguments& arguments);
std::string unitsHelp();

// The settings given that a spring refuses, each as its option and why: "--hook-radius 0.5:
// フック曲げ半径は…"; empty when the spring takes them all. The command's status is then 2.
std::vector<std::string> refusedSettingMessages(const SpringCheck& check);

} // namespace helmaro
