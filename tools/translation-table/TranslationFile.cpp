/*
 * Turns the text of a Qt Linguist file into a flat list of messages by searching for tags, with no
 * XML parser. An outer loop finds the contexts and an inner one the messages of each, and both
 * move on by the end offset that the element search hands back. Up to the last step everything is
 * a view into the caller's text. Entities are decoded only when a message is kept, after its
 * markup has been cut away, so an escaped "<" is never taken for a tag.
 */
#include "TranslationFile.h"

#include "core/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace helmaro {

namespace {

// The character a numeric reference names ("&#964;", "&#x3c4;"); nothing for another text.
std::optional<char32_t> characterReference(std::string_view entity)
{
    if (!entity.starts_with("&#") || !entity.ends_with(';')) {
        return std::nullopt;
    }
    const bool hex = entity.size() > 2 && (entity[2] == 'x' || entity[2] == 'X');
    // "&#x3c4;" has 7 characters, so 3 are taken from index 3, "3c4"; "&#964;" has 6, so 3 are
    // taken from index 2, "964". Both give 964.
    const std::string_view digits = entity.substr(hex ? 3 : 2, entity.size() - (hex ? 4 : 3));
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // Parsing stops quietly at the first character that is no digit, so the end is compared too:
    // "&#12z;" is refused, not read as 12.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || code > 0x10FFFF) {
        return std::nullopt;
    }
    return static_cast<char32_t>(code);
}

// What lupdate escapes in texts: the five entities and numeric characters.
std::string unescaped(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        plain += text.substr(0, amp);
        if (amp == std::string_view::npos) {
            break;
        }
        text.remove_prefix(amp);
        const std::size_t end = text.find(';');
        // With no ";" left the entity is the "&" alone, copied as it stands, so each pass removes
        // at least one character and the loop ends.
        const std::string_view entity = text.substr(0, end == std::string_view::npos ? 1 : end + 1);
        static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
            {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
        const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                        [&](const auto& pair) { return pair.first == entity; });
        if (named != std::end(kNamed)) {
            plain += named->second;
        } else if (const std::optional<char32_t> code = characterReference(entity)) {
            plain += utf8Of(*code);
        } else {
            plain += entity;
        }
        // What was decoded is not scanned again: "&amp;lt;" becomes "&lt;", not "<".
        text.remove_prefix(entity.size());
    }
    return plain;
}

// The text between `<tag ...>` and `</tag>` at or after `from` within `block`, and the opening
// tag's attributes; nothing when there is no such element. A self-closing tag has no text.
struct Element
{
    std::string_view attributes;
    std::string_view text;
    // Counts from the start of the block searched, not of the whole file, so it may only continue
    // a search in that same block.
    std::size_t end = 0;
};

std::optional<Element> element(std::string_view block, std::string_view tag, std::size_t from = 0)
{
    const std::string open = "<" + std::string(tag);
    std::size_t start = block.find(open, from);
    while (start != std::string_view::npos) {
        // The character after the name keeps a search for "name" from stopping at a longer tag
        // such as "<names>".
        const char after = start + open.size() < block.size() ? block[start + open.size()] : '\0';
        if (after == '>' || after == ' ' || after == '/') {
            break;
        }
        start = block.find(open, start + 1);
    }
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t close = block.find('>', start);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    Element found;
    found.attributes = block.substr(start + open.size(), close - start - open.size());
    if (found.attributes.ends_with('/')) {
        found.end = close + 1;
        return found;
    }
    const std::string closing = "</" + std::string(tag) + ">";
    const std::size_t finish = block.find(closing, close);
    if (finish == std::string_view::npos) {
        return std::nullopt;
    }
    // For "<name>Ab</name>" close is 5 and finish 8, so the text is the 2 characters from index 6
    // and the end is 15.
    found.text = block.substr(close + 1, finish - close - 1);
    found.end = finish + closing.size();
    return found;
}

} // namespace

std::vector<TranslatedText> readTranslationFile(std::string_view ts)
{
    std::vector<TranslatedText> texts;
    std::size_t at = 0;
    while (const std::optional<Element> context = element(ts, "context", at)) {
        at = context->end;
        const std::optional<Element> name = element(context->text, "name");
        std::size_t inside = 0;
        while (const std::optional<Element> message = element(context->text, "message", inside)) {
            // Moved on before the checks below, so that a skipped message is not found again.
            inside = message->end;
            const std::optional<Element> source = element(message->text, "source");
            const std::optional<Element> translation = element(message->text, "translation");
            if (!source || !translation) {
                continue;
            }
            const std::string_view type = translation->attributes;
            if (type.find("vanished") != std::string_view::npos ||
                type.find("obsolete") != std::string_view::npos) {
                continue;
            }
            texts.push_back({unescaped(name ? name->text : std::string_view()), unescaped(source->text),
                             unescaped(translation->text),
                             type.find("unfinished") == std::string_view::npos});
        }
    }
    return texts;
}

} // namespace helmaro
