#pragma once

// The text layer of the PDF documents the program writes. Qt's PDF writer names each glyph in
// its map to Unicode by the lowest code point the font draws with it, so a character that
// shares its glyph with a lower one is copied out of the document as that one: in the IPA
// fonts "～" U+FF5E (code page 932's, as in "SWO～") shares the wave dash's U+301C, "―" U+2015
// the em dash's, "￥" the yen sign's. This sets the map back to the characters the document's
// own texts hold, so that copying a material's name gives the file's characters.

#include <QByteArray>
#include <QFont>
#include <QString>

namespace helmaro {

// For each character of `text` whose glyph in `font` the writer named by another, lower code
// point that `text` does not hold, names it by the character again. The document's length and
// offsets stay as they were: both are four hexadecimal digits in the map.
void keepCharactersOf(QByteArray& pdf, const QString& text, const QFont& font);

} // namespace helmaro
