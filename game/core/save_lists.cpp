#include "game/core/save_lists.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/log.h"
#include "game/core/save_numbers.h"

namespace {

using json = nlohmann::json;

// ---- writing: the lists are read far more often than written, but a write is a whole list of small records, so
// it is put together as text rather than as a document of objects.

void appendText(std::string& out, const std::string& s) {
    const bool plain =
        std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (plain) {
        out += '"';
        out += s;
        out += '"';
    } else {
        // Escapes, and invalid UTF-8 replaced, as the JSON library writes them.
        out += json(s).dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

// A list of records of two members: a text under `first`, and under `second` a text or an integer.
template <class R, class First, class Second>
std::string dumpList(const std::vector<R>& list, const char* first, First R::*a, const char* second, Second R::*b) {
    std::string out = "[";
    out.reserve(list.size() * 28 + 2);
    for (const R& r : list) {
        if (out.size() > 1) out += ',';
        out.append("{\"").append(first).append("\":");
        appendText(out, r.*a);
        out.append(",\"").append(second).append("\":");
        if constexpr (std::is_same_v<Second, int>)
            out += std::to_string(r.*b);
        else
            appendText(out, r.*b);
        out += '}';
    }
    out += ']';
    return out;
}

// ---- reading: a list is an array of records, each an object with two members the reader looks for. The text is
// read as a stream of events, keeping only those two members of each entry: no document of the whole list is made
// (it is read again on every call, once per button of the menu).

// A member as the text held it: a string, an integer (with its sign), or anything else.
using Member = std::variant<std::monostate, std::string, std::int64_t, std::uint64_t>;

struct Entry {
    bool isObject = false;
    Member first, second;  // the two members looked for; monostate when missing or of another kind
};

class ListReader : public nlohmann::json_sax<json> {
  public:
    ListReader(const char* first, const char* second) : names_{first, second} {}
    std::vector<Entry> entries;
    bool isArray = false;

    bool null() override { return scalar(Member{}); }
    bool boolean(bool) override { return scalar(Member{}); }
    bool number_integer(number_integer_t v) override { return scalar(Member{static_cast<std::int64_t>(v)}); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(Member{static_cast<std::uint64_t>(v)}); }
    bool number_float(number_float_t, const string_t&) override { return scalar(Member{}); }
    bool string(string_t& v) override { return scalar(Member{std::move(v)}); }
    bool binary(binary_t&) override { return scalar(Member{}); }
    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        if (depth_ == 2) member_ = k == names_[0] ? 0 : k == names_[1] ? 1 : -1;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  private:
    // Depth 1 is the list, 2 an entry, deeper the inside of a member. A later member of the same name wins, as it
    // does in a document.
    void set(Member v) {
        if (depth_ != 2 || member_ < 0 || !entries.back().isObject) return;
        (member_ == 0 ? entries.back().first : entries.back().second) = std::move(v);
    }
    bool scalar(Member v) {
        if (depth_ == 1) entries.push_back(Entry{});
        set(std::move(v));
        return true;
    }
    bool open(bool object) {
        if (depth_ == 0) isArray = !object;
        if (depth_ == 1) {
            entries.push_back(Entry{object, {}, {}});
            member_ = -1;
        }
        if (depth_ == 2) set(Member{});  // a member that holds a list or an object is of no use
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }
    const char* names_[2];
    int depth_ = 0;
    int member_ = -1;
};

std::optional<std::string> text(const Member& m) {
    if (const auto* s = std::get_if<std::string>(&m)) return *s;
    return std::nullopt;
}

std::optional<int> integer(const Member& m) {
    if (const auto* u = std::get_if<std::uint64_t>(&m)) {
        if (*u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(*u);
    }
    if (const auto* v = std::get_if<std::int64_t>(&m)) {
        if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(*v);
    }
    return std::nullopt;
}

// A record of two texts, read from its entry.
template <class R>
std::optional<R> twoTexts(const Entry& e, int&) {
    auto k = text(e.first);
    auto v = text(e.second);
    if (!k || !v) return std::nullopt;
    return R{*k, *v};
}

template <class R, class Read>
std::vector<R> parseList(const std::string& stored, const std::string& key, int count, R (*defaults)(int),
                         const char* first, const char* second, Read&& read) {
    std::vector<R> out;
    ListReader reader(first, second);
    if (!json::sax_parse(stored, &reader) || !reader.isArray) {
        eng::log("save: \"" + key + "\" is not a readable list; reading it as a fresh one");
        for (int i = 0; i < count; ++i) out.push_back(defaults(i));
        return out;
    }
    int repaired = 0, clamped = 0;
    out.reserve(std::max<std::size_t>(reader.entries.size(), static_cast<std::size_t>(std::max(count, 0))));
    for (std::size_t i = 0; i < reader.entries.size(); ++i) {
        const Entry& e = reader.entries[i];
        std::optional<R> r = e.isObject ? read(e, clamped) : std::nullopt;
        if (!r) ++repaired;
        out.push_back(r ? std::move(*r) : defaults(static_cast<int>(i)));
    }
    const int missing = count - static_cast<int>(out.size());
    for (int i = static_cast<int>(out.size()); i < count; ++i) out.push_back(defaults(i));
    if (repaired > 0)
        eng::log("save: \"" + key + "\" has " + std::to_string(repaired) + " damaged entries; read as fresh ones");
    if (missing > 0)
        eng::log("save: \"" + key + "\" lacks " + std::to_string(missing) + " entries; read as fresh ones");
    if (clamped > 0)
        eng::log("save: \"" + key + "\" has " + std::to_string(clamped) +
                 " entries out of range; read at the nearest bound");
    return out;
}

}  // namespace

std::string toJson(const std::vector<dataLevel>& list) {
    return dumpList(list, "k_lel", &dataLevel::k_lel, "v_ste", &dataLevel::v_ste);
}

std::string toJson(const std::vector<dataTips>& list) {
    return dumpList(list, "k_lel", &dataTips::k_lel, "v_tips", &dataTips::v_tips);
}

std::string toJson(const std::vector<dataAchievement>& list) {
    return dumpList(list, "k_at", &dataAchievement::k_at, "v_ste", &dataAchievement::v_ste);
}

std::vector<dataLevel> parseLevelList(const std::string& stored, const std::string& key, int count,
                                      dataLevel (*defaults)(int)) {
    return parseList(stored, key, count, defaults, "k_lel", "v_ste", twoTexts<dataLevel>);
}

std::vector<dataTips> parseTipsList(const std::string& stored, const std::string& key, int count,
                                    dataTips (*defaults)(int)) {
    return parseList(stored, key, count, defaults, "k_lel", "v_tips",
                     [](const Entry& e, int& clamped) -> std::optional<dataTips> {
                         auto k = text(e.first);
                         auto v = integer(e.second);
                         if (!k || !v) return std::nullopt;
                         // The hint buttons count on 3, 2, 1, 0 or -1; a count beyond them would make them dead or
                         // overflow.
                         const int tips = std::clamp(*v, save_numbers::kTipsMin, save_numbers::kTipsMax);
                         if (tips != *v) ++clamped;
                         return dataTips{*k, tips};
                     });
}

std::vector<dataAchievement> parseAchievementList(const std::string& stored, const std::string& key, int count,
                                                  dataAchievement (*defaults)(int)) {
    return parseList(stored, key, count, defaults, "k_at", "v_ste", twoTexts<dataAchievement>);
}
