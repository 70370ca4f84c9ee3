// The key-value store of the player's progress: strings and integers under string keys, kept in one JSON file,
// prefs.json, in the save folder. Writes are kept in memory and reach the disk at the end of the frame through
// write-to-temporary, flush and rename, so a crash or a kill leaves the old file or the new one, never a torn one.
// A file that cannot be read is kept aside as prefs.json.damaged and the store starts empty.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng {

class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();
    static KeyValueStore& current();

    // Opens (and creates) the folder and reads prefs.json. Returns false when the folder cannot be used; the store
    // then works in memory only, with a log line.
    bool open(const std::string& dir);
    void close();  // flushes
    const std::string& filePath() const { return file_; }

    bool hasKey(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& dflt = "") const;
    int getInt(const std::string& key, int dflt = 0) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the file if anything changed since the last flush. Returns false when the write failed (logged; the
    // values stay in memory and the next flush tries again).
    bool flush();
    bool dirty() const { return dirty_; }
    std::uint64_t flushCount() const { return flushes_; }  // completed writes
    void setDurable(bool on) { durable_ = on; }             // fsync before rename (on by default)
    // Told of each write: with done false just before the new file takes the old one's place, with done true once
    // it has (the write is acknowledged). The kill test listens here.
    std::function<void(const std::string& text, bool done)> onFlush;

    // The file's text for a set of values, and the parse of such a text (used by tests and fuzzing).
    using Value = std::variant<std::string, int>;
    static std::string serialize(const std::map<std::string, Value>& values);
    // Returns false when the text is not a JSON object at all; members of other types are skipped with a log line.
    static bool parse(const std::string& text, std::map<std::string, Value>& out);

private:
    std::map<std::string, Value> values_;
    std::string dir_, file_;
    bool dirty_ = false;
    bool durable_ = true;
    std::uint64_t flushes_ = 0;
};

}  // namespace eng
