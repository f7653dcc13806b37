#pragma once

// Where each value stands on a data sheet and the label shown beside it, from the field tables
// (TensionFieldTable.h, CompressionFieldTable.h): the same lines fix the layout of the .Tsp and
// .Csp files. Values stand on even lines; the odd lines are left to the user.

#include "core/calc/CompressionFieldTable.h"
#include "core/calc/Field.h"
#include "core/calc/TensionFieldTable.h"
#include "core/text/Translation.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

// The hook kind and direction as the tension sheet writes them, whatever the language; a
// document shows them translated (translate("HookControls", …)).
inline constexpr std::string_view kRoundHooksText = QT_TRANSLATE_NOOP("HookControls", "丸フック");
inline constexpr std::string_view kUHooksText = QT_TRANSLATE_NOOP("HookControls", "Ｕフック等");
inline constexpr std::string_view kOppositeHooksText = QT_TRANSLATE_NOOP("HookControls", "異方向");
inline constexpr std::string_view kSameHooksText = QT_TRANSLATE_NOOP("HookControls", "同方向");

// The sheet line of a field that the sheet keeps; asking for one it does not keep does not
// compile.
template <class Field>
consteval std::size_t sheetLine(Field field)
{
    return fieldInfo(field).sheetLine.value();
}

// The fields that the sheet keeps, in the order of their lines.
template <class Field>
constexpr auto sheetFields()
{
    constexpr const auto& table = fieldTable(Field{});
    constexpr std::size_t count = static_cast<std::size_t>(std::count_if(
        table.begin(), table.end(), [](const auto& info) { return info.sheetLine.has_value(); }));
    std::array<Field, count> fields{};
    std::size_t next = 0;
    for (const auto& info : table) {
        if (info.sheetLine) {
            fields[next++] = info.field;
        }
    }
    std::sort(fields.begin(), fields.end(),
              [](Field a, Field b) { return *fieldInfo(a).sheetLine < *fieldInfo(b).sheetLine; });
    return fields;
}

// The label column beside the sheet: each label on its value's line (the quantity's, or the
// field's own where it holds none), the lines between empty, up to the last value line.
template <class Field>
std::vector<std::string> labelColumn()
{
    std::vector<std::string> column;
    for (Field field : sheetFields<Field>()) {
        const auto& info = fieldInfo(field);
        column.resize(std::max(column.size(), *info.sheetLine + 1));
        column[*info.sheetLine] =
            info.quantity ? sheetLabel(*info.quantity) : translate("SheetLabel", info.sheetLabel);
    }
    return column;
}

} // namespace helmaro
