#include "ui/print/PdfText.h"

#include <QRawFont>
#include <map>
#include <set>
#include <vector>

namespace helmaro {

namespace {

// The four hexadecimal digits a map to Unicode writes for a character.
QByteArray hexOf(char16_t c)
{
    return QByteArray::number(static_cast<int>(c), 16).toUpper().rightJustified(4, '0');
}

// The lowest character the font draws with each glyph, as the writer chooses them.
std::map<quint32, char16_t> firstCharacters(const QRawFont& font)
{
    std::vector<QChar> all;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (c < 0xD800 || c > 0xDFFF) {
            all.push_back(QChar(static_cast<char16_t>(c)));
        }
    }
    std::vector<quint32> glyphs(all.size());
    int count = static_cast<int>(glyphs.size());
    font.glyphIndexesForChars(all.data(), static_cast<int>(all.size()), glyphs.data(), &count);
    std::map<quint32, char16_t> first;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (glyphs[i] != 0) {
            first.emplace(glyphs[i], all[i].unicode());
        }
    }
    return first;
}

// Replaces the characters in a map's value positions: the arrays of its ranges, a range of one
// character, and the second entry of each single character.
void renameInMap(QByteArray& map, const std::map<QByteArray, QByteArray>& renamed)
{
    const auto replaceToken = [&](qsizetype at) {
        if (at + 6 <= map.size() && map[at] == '<' && map[at + 5] == '>') {
            const auto found = renamed.find(map.mid(at + 1, 4));
            if (found != renamed.end()) {
                map.replace(at + 1, 4, found->second);
            }
        }
    };
    const QList<QByteArray> lines = map.split('\n');
    qsizetype offset = 0;
    bool inRanges = false;
    bool inChars = false;
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.endsWith("beginbfrange")) {
            inRanges = true;
        } else if (trimmed.endsWith("beginbfchar")) {
            inChars = true;
        } else if (trimmed == "endbfrange" || trimmed == "endbfchar") {
            inRanges = inChars = false;
        } else if (inRanges || inChars) {
            const qsizetype array = line.indexOf('[');
            if (inRanges && array >= 0) {
                for (qsizetype at = line.indexOf('<', array); at >= 0; at = line.indexOf('<', at + 1)) {
                    replaceToken(offset + at);
                }
            } else {
                // "<from> <to> <value>" of a single character, or "<code> <value>".
                const QList<QByteArray> parts = trimmed.split(' ');
                const bool single = inChars ? parts.size() == 2 : parts.size() == 3 && parts[0] == parts[1];
                if (single) {
                    replaceToken(offset + line.lastIndexOf('<'));
                }
            }
        }
        offset += line.size() + 1;
    }
}

} // namespace

void keepCharactersOf(QByteArray& pdf, const QString& text, const QFont& font)
{
    std::set<char16_t> held;
    for (const QChar c : text) {
        if (!c.isSurrogate()) {
            held.insert(c.unicode());
        }
    }
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) {
        return;
    }
    std::map<quint32, char16_t> first;
    std::map<QByteArray, QByteArray> renamed;
    for (const char16_t c : held) {
        if (c < 0x80) {
            continue; // ASCII shares no glyph with a lower character
        }
        quint32 glyph = 0;
        int count = 1;
        const QChar character(c);
        if (!raw.glyphIndexesForChars(&character, 1, &glyph, &count) || glyph == 0) {
            continue;
        }
        if (first.empty()) {
            first = firstCharacters(raw);
        }
        const char16_t named = first[glyph];
        if (named != c && held.count(named) == 0) {
            renamed.emplace(hexOf(named), hexOf(c));
        }
    }
    if (renamed.empty()) {
        return;
    }
    // Each map to Unicode lies between "begincmap" and "endcmap".
    for (qsizetype start = pdf.indexOf("begincmap"); start >= 0;
         start = pdf.indexOf("begincmap", start + 1)) {
        const qsizetype end = pdf.indexOf("endcmap", start);
        if (end < 0) {
            break;
        }
        QByteArray map = pdf.mid(start, end - start);
        renameInMap(map, renamed);
        pdf.replace(start, map.size(), map);
    }
}

} // namespace helmaro
