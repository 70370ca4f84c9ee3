// Breaking texts into lines by the Unicode line-breaking rules (UAX #14) with the tailoring of the text's language,
// through ICU's line break iterator: in Chinese no line begins with a closing mark (，。、；：？！」』） …) and none
// ends with an opening one (“（「 …); in English lines break after spaces and hyphens. Every wrapped text is laid out
// here, whatever draws it.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// How wide a run of text is, in the unit of the width asked for (pixels of a font at its size).
using TextMeasure = std::function<float(std::string_view)>;

// The language whose tailoring line breaking follows ("zh", "en" …): the game's current language.
void setTextLanguage(std::string_view language);
const std::string& textLanguage();

// The byte offsets in `text` at which a line may end, ascending; the last is the text's size. Without the Unicode
// library a line may end after a space and between two characters of which one is not ASCII.
std::vector<std::size_t> lineBreakOpportunities(std::string_view text, std::string_view language);

// The lines of `text` no wider than `width`. Each line takes as many pieces between break opportunities as fit; a
// piece wider than the whole width is broken between characters; spaces at the end of a line are dropped; a line
// feed always ends a line. A last line that would hold a single piece (one character and its marks in Chinese, one
// word in English) takes the last piece of the line before it along when the two fit, and that line keeps one.
// `split`, when given, tells whether a piece had to be broken between characters.
std::vector<std::string> wrapLines(std::string_view text, float width, const TextMeasure& measure,
                                   std::string_view language, bool* split = nullptr);

}  // namespace eng
