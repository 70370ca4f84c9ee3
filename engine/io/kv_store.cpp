#include "engine/io/kv_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace eng {
namespace {
KeyValueStore* g_store = nullptr;
}

KeyValueStore::KeyValueStore() { g_store = this; }
KeyValueStore::~KeyValueStore() {
    close();
    if (g_store == this) g_store = nullptr;
}
KeyValueStore& KeyValueStore::current() {
    if (g_store) return *g_store;
    // Only reached without an engine (plain unit tests). It must not take the place of a real one made later.
    static KeyValueStore* fallback = [] {
        auto* f = new KeyValueStore();
        g_store = nullptr;
        return f;
    }();
    return *fallback;
}

std::string KeyValueStore::serialize(const std::map<std::string, Value>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values) {
        if (const auto* s = std::get_if<std::string>(&v)) j[k] = *s;
        else j[k] = std::get<int>(v);
    }
    // Replacement of invalid UTF-8 keeps a write from failing on a bad string; such a string can only come from a
    // bad file or a bug, and its neighbours must still be saved.
    return j.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool KeyValueStore::parse(const std::string& text, std::map<std::string, Value>& out) {
    out.clear();
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) {
            out[it.key()] = v.get<std::string>();
        } else if (v.is_number_integer()) {
            if (v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                       : (v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                          v.get<std::int64_t>() <= std::numeric_limits<int>::max()))
                out[it.key()] = static_cast<int>(v.get<std::int64_t>());
            else
                log("prefs: the number of \"" + it.key() + "\" is out of range; ignored");
        } else if (v.is_number_float() && std::isfinite(v.get<double>()) && std::floor(v.get<double>()) == v.get<double>() &&
                   std::fabs(v.get<double>()) <= std::numeric_limits<int>::max()) {
            out[it.key()] = static_cast<int>(v.get<double>());  // a hand-edited "100.0"
        } else {
            log("prefs: \"" + it.key() + "\" holds neither a string nor an integer; ignored");
        }
    }
    return true;
}

bool KeyValueStore::open(const std::string& dir) {
    close();
    values_.clear();
    dirty_ = false;
    dir_ = dir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        log("prefs: cannot use the save folder " + dir + "; progress is kept in memory only");
        file_.clear();
        return false;
    }
    file_ = (std::filesystem::path(dir) / "prefs.json").string();
    std::ifstream in(file_, std::ios::binary);
    if (!in) return true;  // a first run
    std::ostringstream ss;
    ss << in.rdbuf();
    in.close();
    std::string text = ss.str();
    if (!parse(text, values_)) {
        const std::string aside = file_ + ".damaged";
        std::filesystem::rename(file_, aside, ec);
        log("prefs: " + file_ + " could not be read; kept aside as " + aside + ", starting afresh");
        values_.clear();
    }
    return true;
}

void KeyValueStore::close() {
    if (dirty_ && !file_.empty()) flush();
}

bool KeyValueStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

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

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    if (it != values_.end() && std::holds_alternative<std::string>(it->second) && std::get<std::string>(it->second) == value)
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

bool KeyValueStore::flush() {
    if (!dirty_) return true;
    if (file_.empty()) return false;
    const std::string text = serialize(values_);
    const std::string tmp = file_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log(std::string("prefs: cannot write ") + tmp + ": " + std::strerror(errno));
        return false;
    }
    const char* p = text.data();
    std::size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && durable_ && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && onFlush) onFlush(text, false);
    if (ok && std::rename(tmp.c_str(), file_.c_str()) != 0) ok = false;
    if (!ok) {
        log(std::string("prefs: writing ") + file_ + " failed: " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    dirty_ = false;
    ++flushes_;
    if (onFlush) onFlush(text, true);
    return true;
}

}  // namespace eng
