/*
 * Carries a spring's values between the numbered lines of a sheet and the per-field texts, in both
 * directions. The field tables, read through sheetFields, decide which line belongs to which field
 * both ways, so reading and writing agree on positions. The hook choices travel as fixed texts
 * that are compared on reading and written back on output. Calculation inputs are built by way of
 * the texts, not from the sheet directly.
 */
#include "core/sheet/SheetInputs.h"

#include "core/sheet/SheetLayout.h"

namespace helmaro {

namespace {

template <class Field>
FieldTexts<Field> keptFields(const DataSheet& sheet)
{
    FieldTexts<Field> texts;
    for (const Field field : sheetFields<Field>()) {
        // The optional is dereferenced without a check because sheetFields lists just the fields
        // whose sheetLine is set.
        texts.set(field, sheet.line(*fieldInfo(field).sheetLine));
    }
    return texts;
}

template <class Field>
std::vector<std::pair<std::size_t, std::string>> keptLines(const FieldTexts<Field>& texts)
{
    std::vector<std::pair<std::size_t, std::string>> lines;
    for (const Field field : sheetFields<Field>()) {
        // A field with an empty text still gives its pair, so writing the pairs clears that line.
        lines.emplace_back(*fieldInfo(field).sheetLine, texts.text(field));
    }
    return lines;
}

} // namespace

HookKind hookKindOfSheet(const DataSheet& sheet)
{
    // Any other text, an empty or missing line included, reads as U.
    return sheet.line(sheetLine(TensionField::HookKind)) == kRoundHooksText ? HookKind::Round : HookKind::U;
}

HookDirection hookDirectionOfSheet(const DataSheet& sheet)
{
    return sheet.line(sheetLine(TensionField::HookDirection)) == kOppositeHooksText ? HookDirection::Opposite
                                                                                    : HookDirection::Same;
}

TensionTexts tensionTextsOfSheet(const DataSheet& sheet)
{
    return {.fields = keptFields<TensionField>(sheet),
            .hook = hookKindOfSheet(sheet),
            .direction = hookDirectionOfSheet(sheet)};
}

CompressionTexts compressionTextsOfSheet(const DataSheet& sheet)
{
    return {.fields = keptFields<CompressionField>(sheet)};
}

std::vector<std::pair<std::size_t, std::string>> sheetLinesOf(const TensionTexts& texts)
{
    FieldTexts<TensionField> fields = texts.fields;
    // An unset choice is written as round or opposite, so it reads back as that choice and not as
    // unset.
    const HookKind hook = texts.hook.value_or(HookKind::Round);
    const HookDirection direction = texts.direction.value_or(HookDirection::Opposite);
    // Set on the copy, these replace whatever the field texts held for the two hook lines: the
    // hook and direction members win.
    fields.set(TensionField::HookKind, std::string(hook == HookKind::Round ? kRoundHooksText : kUHooksText));
    fields.set(TensionField::HookDirection,
               std::string(direction == HookDirection::Opposite ? kOppositeHooksText : kSameHooksText));
    return keptLines(fields);
}

std::vector<std::pair<std::size_t, std::string>> sheetLinesOf(const CompressionTexts& texts)
{
    return keptLines(texts.fields);
}

TensionInputs tensionInputsFromSheet(const DataSheet& sheet)
{
    return tensionInputsOf(tensionTextsOfSheet(sheet));
}

CompressionInputs compressionInputsFromSheet(const DataSheet& sheet)
{
    return compressionInputsOf(compressionTextsOfSheet(sheet));
}

namespace {

template <class Texts>
DataSheet filledSheet(const Texts& texts, std::size_t lineCount)
{
    // Begins with lineCount empty lines, so a line that no field claims stays empty.
    DataSheet sheet{DataSheet::Lines(lineCount)};
    for (const auto& [line, text] : sheetLinesOf(texts)) {
        sheet.replaceLine(line, text);
    }
    return sheet;
}

} // namespace

std::string materialOfSheet(SpringKind kind, const DataSheet& sheet)
{
    // Each kind has its own field table, so the material's line is looked up through the texts of
    // that kind.
    return kind == SpringKind::Tension
               ? tensionTextsOfSheet(sheet).fields.text(TensionField::Material)
               : compressionTextsOfSheet(sheet).fields.text(CompressionField::Material);
}

DataSheet sheetOf(const TensionTexts& texts)
{
    return filledSheet(texts, kTensionSheetLineCount);
}

DataSheet sheetOf(const CompressionTexts& texts)
{
    return filledSheet(texts, kCompressionSheetLineCount);
}

} // namespace helmaro
