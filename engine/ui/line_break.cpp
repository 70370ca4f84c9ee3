#include "engine/ui/line_break.h"

#include <cstdint>
#include <map>
#include <utility>

#include "engine/ui/unicode_lib.h"

namespace eng {
namespace {

std::string& language() {
    static std::string l = "zh";
    return l;
}

// One iterator per kind and language, made on first use and kept for the run: making one reads its rules from
// ICU's data (about 2 ms for Chinese the first time).
struct Iterators {
    std::map<std::pair<int, std::string>, UBreakIterator*> made;
    decltype(unicode::Lib::close) close = nullptr;
    ~Iterators() {
        for (auto& [key, bi] : made)
            if (bi && close) close(bi);
    }
};

UBreakIterator* iterator(UBreakIteratorType type, std::string_view lang) {
    const unicode::Lib* u = unicode::lib();
    if (!u) return nullptr;
    static Iterators its;
    its.close = u->close;
    auto key = std::make_pair(static_cast<int>(type), std::string(lang));
    if (auto it = its.made.find(key); it != its.made.end()) return it->second;
    UErrorCode e = U_ZERO_ERROR;
    UBreakIterator* bi = u->open(type, key.second.c_str(), nullptr, 0, &e);
    if (U_FAILURE(e)) bi = nullptr;
    return its.made[key] = bi;
}

// The boundaries ICU's iterator finds in `text` (after its start), or false when it cannot be asked.
bool boundaries(UBreakIteratorType type, std::string_view text, std::string_view lang, std::vector<std::size_t>& out) {
    UBreakIterator* bi = iterator(type, lang);
    if (!bi) return false;
    const unicode::Lib* u = unicode::lib();
    UErrorCode e = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    u->openUTF8(&ut, text.data(), static_cast<int64_t>(text.size()), &e);
    u->setUText(bi, &ut, &e);
    if (U_SUCCESS(e)) {
        u->first(bi);
        for (int32_t p = u->next(bi); p != UBRK_DONE; p = u->next(bi)) out.push_back(static_cast<std::size_t>(p));
    }
    u->closeText(&ut);
    return U_SUCCESS(e);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Code point boundaries: what is left when the Unicode library is missing.
std::vector<std::size_t> codePoints(std::string_view text) {
    std::vector<std::size_t> out;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || !isContinuation(text[i])) out.push_back(i);
    return out;
}

std::vector<std::size_t> characters(std::string_view text, std::string_view lang) {
    std::vector<std::size_t> out;
    if (boundaries(UBRK_CHARACTER, text, lang, out)) return out;
    return codePoints(text);
}

struct Line {
    std::size_t begin, end;  // end: before the spaces that close it
    std::size_t lastPiece;   // where its last piece begins
    int pieces;
    bool split;  // holds part of a piece too wide for a line
};

// Returns whether a piece had to be split.
bool wrapParagraph(std::string_view para, float width, const TextMeasure& measure, std::string_view lang,
                   std::vector<std::string>& lines) {
    auto trimmed = [&](std::size_t b, std::size_t e) {
        while (e > b && isSpace(para[e - 1])) --e;
        return e;
    };
    auto widthOf = [&](std::size_t b, std::size_t e) { return measure(para.substr(b, trimmed(b, e) - b)); };
    const std::vector<std::size_t> breaks = lineBreakOpportunities(para, lang);
    // Each piece is measured once, with and without the spaces that close it, and a line is as wide as its pieces
    // together: every measure is a call into the font library, which loads the glyphs of a Chinese text afresh, so
    // measuring each candidate line whole costs many times more. (Pieces end where a line may end, between
    // ideographs or after a space, where fonts do not kern.)
    const std::size_t n = breaks.size();
    std::vector<float> bare(n);
    std::vector<double> sum(n + 1, 0);  // sum[k]: the pieces before piece k, with their spaces
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t b = k ? breaks[k - 1] : 0, e = breaks[k], te = trimmed(b, e);
        const float full = measure(para.substr(b, e - b));
        bare[k] = te == e ? full : measure(para.substr(b, te - b));
        sum[k + 1] = sum[k] + full;
    }
    // From `b` (the start of piece i, or inside it after a split) to the end of piece j.
    auto lineWidth = [&](std::size_t b, std::size_t i, std::size_t j) {
        if (b != (i ? breaks[i - 1] : 0)) return widthOf(b, breaks[j]);
        return static_cast<float>(sum[j] - sum[i]) + bare[j];
    };
    std::vector<Line> out;
    std::size_t begin = 0, i = 0;
    bool carried = false, split = false;  // the line begins with the rest of a split piece
    while (begin < para.size() && i < n) {
        while (i < n && breaks[i] <= begin) ++i;
        if (i == n) break;
        if (lineWidth(begin, i, i) > width) {
            // Alone wider than a line: as many characters as fit, at least one.
            const std::vector<std::size_t> chars = characters(para.substr(begin, breaks[i] - begin), lang);
            std::size_t cut = begin + chars.front();
            for (std::size_t c : chars) {
                if (widthOf(begin, begin + c) > width) break;
                cut = begin + c;
            }
            out.push_back({begin, trimmed(begin, cut), begin, 1, true});
            begin = cut;
            carried = split = true;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < n && lineWidth(begin, i, j + 1) <= width) ++j;
        out.push_back(
            {begin, trimmed(begin, breaks[j]), j > i ? breaks[j - 1] : begin, static_cast<int>(j - i + 1), carried});
        begin = breaks[j];
        i = j + 1;
        carried = false;
    }
    if (out.size() >= 2) {
        Line& last = out.back();
        Line& prev = out[out.size() - 2];
        if (last.pieces == 1 && !last.split && prev.pieces >= 2 && !prev.split &&
            widthOf(prev.lastPiece, last.end) <= width) {
            last.begin = prev.lastPiece;
            prev.end = trimmed(prev.begin, prev.lastPiece);
        }
    }
    if (out.empty()) lines.emplace_back();
    for (const Line& l : out) lines.emplace_back(para.substr(l.begin, l.end - l.begin));
    return split;
}

}  // namespace

void setTextLanguage(std::string_view l) {
    language() = std::string(l);
}
const std::string& textLanguage() {
    return language();
}

std::vector<std::size_t> lineBreakOpportunities(std::string_view text, std::string_view lang) {
    std::vector<std::size_t> out;
    if (text.empty() || boundaries(UBRK_LINE, text, lang, out)) return out;
    out.clear();
    // After a space, and next to anything that is not ASCII (ideographs break between any two).
    for (std::size_t p : codePoints(text)) {
        if (p == text.size()) {
            out.push_back(p);
            continue;
        }
        const bool wide =
            static_cast<unsigned char>(text[p]) >= 0x80 || static_cast<unsigned char>(text[p - 1]) >= 0x80;
        if ((isSpace(text[p - 1]) && !isSpace(text[p])) || (wide && !isSpace(text[p]))) out.push_back(p);
    }
    return out;
}

std::vector<std::string> wrapLines(std::string_view text, float width, const TextMeasure& measure,
                                   std::string_view lang, bool* split) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    if (split) *split = false;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        const bool s =
            wrapParagraph(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start), width,
                          measure, lang, lines);
        if (split && s) *split = true;
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace eng
