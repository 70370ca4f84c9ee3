#include "engine/io/kv_store.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace eng {
namespace {
KeyValueStore* g_store = nullptr;

using json = nlohmann::json;

bool exists(const std::filesystem::path& p) {
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link counts as a taken name. So
    // does a name whose state cannot be determined.
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

}  // namespace

KeyValueStore::KeyValueStore() {
    g_store = this;
}
KeyValueStore::~KeyValueStore() {
    close();
    if (g_store == this) g_store = nullptr;
}
KeyValueStore& KeyValueStore::current() {
    if (g_store) return *g_store;
    // Only reached without an engine (plain unit tests). It must not take the place of a real one made later.
    static KeyValueStore* fallback = [] {
        auto* f = new KeyValueStore();
        // The constructor has just registered the fallback; this takes that back.
        g_store = nullptr;
        return f;
    }();
    return *fallback;
}

std::string KeyValueStore::serialize(const std::map<std::string, Value>& values) {
    json j = json::object();
    for (const auto& [k, v] : values) {
        if (const auto* s = std::get_if<std::string>(&v)) {
            j[k] = *s;
        } else if (const auto* i = std::get_if<int>(&v)) {
            j[k] = *i;
        } else {
            // Parsed back so that it is written as the value it was: 1.5 goes out as 1.5, not as
            // the string "1.5". Text that does not parse is left out.
            json raw = json::parse(std::get<Unreadable>(v).json, nullptr, false);
            if (!raw.is_discarded()) j[k] = std::move(raw);
        }
    }
    // Replacement of invalid UTF-8 keeps a write from failing on a bad string; such a string can only come from a
    // bad file or a bug, and its neighbours must still be saved.
    return j.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

bool KeyValueStore::parse(const std::string& text, std::map<std::string, Value>& out) {
    out.clear();
    // Reading nests without limit, but writing a value out again recurses once a level: a member nested deeper
    // than any save needs is left out while it is read, so that it can never take the stack with it.
    std::string member;
    std::set<std::string> tooDeep;
    const json::parser_callback_t bound = [&](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key && depth == 1) member = parsed.get<std::string>();
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (!opens || depth <= kMaxDepth) return true;
        tooDeep.insert(member);
        return false;
    };
    json j = json::parse(text, bound, false);
    if (j.is_discarded() || !j.is_object()) return false;
    for (const std::string& m : tooDeep) {
        j.erase(m);
        log("prefs: \"" + m + "\" is nested more than " + std::to_string(kMaxDepth) + " levels deep; left out");
    }
    constexpr auto kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) {
            out[it.key()] = v.get<std::string>();
            continue;
        }
        if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)) {
            out[it.key()] = static_cast<int>(v.get<std::uint64_t>());
            continue;
        }
        if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= kMin &&
            v.get<std::int64_t>() <= kMax) {
            out[it.key()] = static_cast<int>(v.get<std::int64_t>());
            continue;
        }
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (std::isfinite(d) && std::floor(d) == d && d >= kMin && d <= kMax) {
                out[it.key()] = static_cast<int>(d);  // a hand-edited "100.0"
                continue;
            }
        }
        Unreadable raw{v.dump(-1, ' ', false, json::error_handler_t::replace)};
        log("prefs: \"" + it.key() + "\" holds " + raw.json.substr(0, 40) +
            ", which is neither a string nor an integer; kept as it is");
        out[it.key()] = std::move(raw);
    }
    return true;
}

void KeyValueStore::refuse(const std::string& why) {
    refused_ = true;
    logWarning("prefs: " + why + "; progress is kept in memory only and not saved this run");
}

bool KeyValueStore::open(const std::string& dir) {
    close();
    values_.clear();
    dirty_ = refused_ = failing_ = false;
    pause_ = retryAt_ = 0;
    failedWrites_ = 0;
    dir_ = dir;
    file_.clear();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        refuse("cannot use the save folder " + dir);
        return false;
    }
    file_ = (std::filesystem::path(dir) / "prefs.json").string();
    files::removeLeftovers(file_);
    std::string text;
    if (const int err = files::readWhole(file_, files::kTextLimit, text); err != 0) {
        if (err == ENOENT) return true;  // a first run
        // Most likely left by a run as another user: writing over it would lose what it holds.
        refuse(file_ + " exists but cannot be read (" + files::why(err, files::kTextLimit) + "); it is left as it is");
        return false;
    }
    if (!parse(text, values_)) {
        values_.clear();
        if (!keepAside()) return false;
    }
    return true;
}

// The first damaged copy is most likely the one with the real progress, so it is never replaced; later ones take
// the next free name, and when all are taken the oldest of them gives way.
bool KeyValueStore::keepAside() {
    auto name = [&](int i) { return file_ + ".damaged" + (i > 1 ? "." + std::to_string(i) : std::string()); };
    int slot = 0;
    for (int i = 1; i <= kDamagedCopies && !slot; ++i)
        if (!exists(name(i))) slot = i;
    if (!slot) {
        std::error_code ec;
        std::filesystem::remove(name(2), ec);
        for (int i = 3; i <= kDamagedCopies; ++i) std::filesystem::rename(name(i), name(i - 1), ec);
        slot = kDamagedCopies;
    }
    const std::string aside = name(slot);
    if (std::rename(file_.c_str(), aside.c_str()) != 0) {
        refuse(file_ + " could not be read, nor kept aside (" + files::why(errno) + "); it is left as it is");
        return false;
    }
    logWarning("prefs: " + file_ + " could not be read; kept aside as " + aside + ", starting afresh");
    return true;
}

void KeyValueStore::close() {
    // Calls write() directly, because the pause that flush() respects might outlast the store.
    if (dirty_ && !file_.empty() && !refused_) write();
}

bool KeyValueStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& dflt) const {
    auto it = values_.find(key);
    if (it == values_.end()) return dflt;
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return dflt;
}

int KeyValueStore::getInt(const std::string& key, int dflt) const {
    auto it = values_.find(key);
    if (it == values_.end()) return dflt;
    if (const auto* i = std::get_if<int>(&it->second)) return *i;
    return dflt;
}

std::optional<std::string> KeyValueStore::unreadable(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* u = std::get_if<Unreadable>(&it->second)) return u->json;
    return std::nullopt;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    // Setting an equal value of the same type leaves the store clean and saves a disk write. A
    // change of type counts as a change: the string "5" replaces the integer 5, and either
    // replaces an Unreadable value.
    auto it = values_.find(key);
    if (it != values_.end() && std::holds_alternative<std::string>(it->second) &&
        std::get<std::string>(it->second) == value)
        return;
    values_[key] = value;
    dirty_ = true;
}

void KeyValueStore::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == value) return;
    values_[key] = value;
    dirty_ = true;
}

void KeyValueStore::deleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void KeyValueStore::deleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

double KeyValueStore::now() const {
    if (clock_) return clock_();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool KeyValueStore::flush() {
    // A store with nothing to save reports success, even if it is refused or failing.
    if (!dirty_) return true;
    if (file_.empty() || refused_) return false;
    if (failing_ && now() < retryAt_) return false;
    return write();
}

bool KeyValueStore::write() {
    const std::string text = serialize(values_);
    const int err = files::writeWhole(file_, text, durable_, [&] {
        if (onFlush) onFlush(text, false);
    });
    if (err) {
        ++failedWrites_;
        // One line for a run of failures: a full disk would otherwise fill the log with a line a frame.
        if (!failing_)
            log("prefs: writing " + file_ + " failed (" + files::why(err) +
                "); progress stays in memory and the write is tried again");
        pause_ = failing_ ? std::min(pause_ * 2, 60.0) : 1.0;
        failing_ = true;
        retryAt_ = now() + pause_;
        return false;
    }
    if (failing_) log("prefs: " + file_ + " written again after " + std::to_string(failedWrites_) + " failed writes");
    failing_ = false;
    failedWrites_ = 0;
    pause_ = 0;
    dirty_ = false;
    ++flushes_;
    if (onFlush) onFlush(text, true);
    return true;
}

}  // namespace eng
