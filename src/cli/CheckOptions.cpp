/*
 * Reads the values of the check settings and of the unit option, and writes the usage text and
 * messages about them. The settings are driven by the kCheckSettings table: a row brings the
 * option's name, its reader and its text form, so parsing and help loop over rows instead of
 * naming options. Problems come back as message text, which leaves the printing and the exit
 * status to the command.
 */
#include "cli/CheckOptions.h"

#include "cli/Command.h"
#include "core/calc/NumberText.h"
#include "core/text/Translation.h"

#include <algorithm>
#include <optional>

namespace helmaro {

Expected<CheckSettings, std::string> checkSettingsFrom(const ScannedArguments& arguments)
{
    CheckSettings settings;
    for (const CheckSettingInfo& info : kCheckSettings) {
        // An option that was not given leaves its default in place. The reader returns a message
        // only when it refuses the value, and the first refusal in table order ends the loop, so
        // the caller gets complete settings or a message.
        if (const std::optional<std::string> given = arguments.value(info.option)) {
            if (std::optional<std::string> problem = info.read(*given, info.option, settings)) {
                return Unexpected(std::move(*problem));
            }
        }
    }
    return settings;
}

Expected<UnitSystem, std::string> unitSystemFrom(const ScannedArguments& arguments)
{
    const std::optional<std::string> given = arguments.value(kUnitsOption.name);
    if (!given) {
        return UnitSystem::Kgf;
    }
    if (const std::optional<UnitSystem> system = unitSystemNamed(*given)) {
        return *system;
    }
    return Unexpected(filledIn(translate("CommandLine", "%1 は kgf か si にしてください: %2"),
                               {kUnitsOption.name, *given}));
}

std::string unitsHelp()
{
    return optionUsageLine(kUnitsOption.name, "kgf|si", KindsServed::Both,
                           translate("CommandLine", "荷重、ばね定数と応力の単位。si は N、N/mm、N/mm²\n"
                                                    "で示し、文書では kgf の値を括弧で添えます"),
                           translate("CommandLine", "（既定 kgf）"));
}

std::vector<std::string> refusedSettingMessages(const SpringCheck& check)
{
    std::vector<std::string> messages;
    for (const RefusedSetting& refused : check.refusedSettings) {
        const CheckSettingInfo& info = checkSettingInfo(refused.setting);
        // The value is written from the settings the check carries, not from the argument as
        // typed, so it appears in the table's own form.
        messages.push_back(std::string(info.option) + ' ' + info.text(check.settings) + ": " +
                           std::string(translate("Check", refused.message)));
    }
    return messages;
}

std::string checkSettingHelp(std::span<const CheckSetting> settings)
{
    const CheckSettings defaults;
    std::string help;
    for (const CheckSetting setting : settings) {
        const CheckSettingInfo& info = checkSettingInfo(setting);
        // A row's whenNotGiven words take precedence over the text of the default value; when both
        // are empty, the usage line gets no default note.
        const std::string byDefault = info.whenNotGiven.empty()
                                          ? info.text(defaults)
                                          : std::string(translate("CheckSetting", info.whenNotGiven));
        help += optionUsageLine(
            info.option, info.valueName, info.kinds, translate("CheckSetting", info.usage),
            byDefault.empty() ? std::string()
                              : filledIn(translate("CommandLine", "（既定 %1）"), {byDefault}));
    }
    return help;
}

std::string checkSettingHelp()
{
    std::array<CheckSetting, kCheckSettingCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = kCheckSettings[i].setting;
    }
    return checkSettingHelp(all);
}

std::string checkSettingOptionList()
{
    constexpr std::size_t kLineWidth = 64;
    std::string list = "  ";
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < kCheckSettings.size(); ++i) {
        list += kCheckSettings[i].option;
        if (i + 1 < kCheckSettings.size()) {
            list += translate("CommandLine", "、");
            // The width counts bytes, indent included, and is tested after an option and its
            // separator were added, so a line may pass 64 by up to that much. The last option
            // never gets here, so no empty line ends the list.
            if (list.size() - lineStart > kLineWidth) {
                list.erase(list.find_last_not_of(' ') + 1); // ", " ends no line with a blank
                // The + 1 steps over the line break added next: with 70 bytes so far, the break is
                // byte 70 and the new line starts at 71.
                lineStart = list.size() + 1;
                list += "\n  ";
            }
        }
    }
    return list + '\n';
}

} // namespace helmaro
