#include "SheetInputs.h"

#include "SheetLayout.h"

namespace helmaro {

namespace {

std::string fieldText(const DataSheet& sheet, SheetLayout layout, std::string_view field)
{
    // Every field asked for here is in its layout; a miss would be a programming error that
    // the tests catch, and reads as the empty text.
    const std::optional<std::size_t> line = lineOfField(layout, field);
    return line ? sheet.line(*line) : std::string();
}

} // namespace

TensionInputs tensionInputsFromSheet(const DataSheet& sheet)
{
    const auto text = [&](std::string_view field) { return fieldText(sheet, TensionSheetLayout, field); };
    TensionInputs inputs;
    inputs.hook = text("cbxHook") == kRoundHooksText ? HookKind::Round : HookKind::U;
    inputs.d = text("edtd");
    inputs.D2 = text("edtD2");
    inputs.U1 = text("edtU1");
    inputs.U2 = text("edtU2");
    inputs.Na = text("edtNa");
    inputs.x1 = text("edtx1");
    inputs.x2 = text("edtx2");
    inputs.G = text("edtYoko");
    return inputs;
}

CompressionInputs compressionInputsFromSheet(const DataSheet& sheet)
{
    const auto text = [&](std::string_view field) { return fieldText(sheet, CompressionSheetLayout, field); };
    CompressionInputs inputs;
    inputs.d = text("edtd");
    inputs.D2 = text("edtD2");
    inputs.Na = text("edtNa");
    inputs.Nt = text("edtNt");
    inputs.x0 = text("edtx0");
    inputs.x1 = text("edtx1");
    inputs.G = text("edtYoko");
    return inputs;
}

} // namespace helmaro
