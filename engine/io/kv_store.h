// The key-value store of the player's progress: strings and integers under string keys, kept in one JSON file,
// prefs.json, in the save folder. Writes are kept in memory and reach the disk at the end of the frame through
// write-to-temporary, flush and rename, so a crash or a kill leaves the old file or the new one, never a torn one;
// the temporary has a fresh name of its own, so a link planted beside the save is never followed.
//
// Nothing the player has is thrown away on the way in: a member of another type is kept as it was for the game to
// repair; a file that is not JSON is kept aside (prefs.json.damaged, then .damaged.2 … .damaged.5) and the store
// starts empty; a file that exists but cannot be read is never written over (the store runs in memory only). A
// write that fails is tried again with a growing pause and logged once.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

class KeyValueStore {
  public:
    KeyValueStore();
    ~KeyValueStore();
    static KeyValueStore& current();

    // Opens (and creates) the folder and reads prefs.json. Returns false when the save cannot be used: the folder
    // cannot be made, or the file exists but cannot be read (or kept aside). The store then works in memory only,
    // with one log line, and writeFailing() says so.
    bool open(const std::string& dir);
    void close();  // flushes (without waiting for a back-off)
    const std::string& filePath() const { return file_; }

    bool hasKey(const std::string& key) const;  // any value, readable or not
    std::string getString(const std::string& key, const std::string& dflt = "") const;
    int getInt(const std::string& key, int dflt = 0) const;
    // The file's JSON text of a value that is neither a string nor an integer (a fraction, a number beyond int,
    // true, null, a list), which getString and getInt read as their default. Such a value is written back unchanged
    // until the key is set or deleted.
    std::optional<std::string> unreadable(const std::string& key) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the file if anything changed since the last write. Returns false when it did not: the write failed
    // (logged once; the values stay in memory), or an earlier one failed and its pause is not over yet. Pauses
    // grow from 1 s to a minute; the first success after failures is logged too.
    bool flush();
    bool dirty() const { return dirty_; }
    // True while progress does not reach the disk although a save folder was given: the folder or the file cannot
    // be used, or writes fail.
    bool writeFailing() const { return refused_ || failing_ || hostFailing_; }
    // Where the file is only the way to a storage of the host's (a browser's, fed from onFlush), the host says
    // whether that storage keeps what it is given; while it does not, writeFailing() is true.
    void setHostFailing(bool failing) { hostFailing_ = failing; }
    std::uint64_t flushCount() const { return flushes_; }  // completed writes
    void setDurable(bool on) { durable_ = on; }            // fsync before rename (on by default)
    // The clock of the pauses between failed writes, in seconds (the engine's sets the game's; a steady clock
    // otherwise).
    void setClock(std::function<double()> seconds) { clock_ = std::move(seconds); }
    // Told of each write: with done false just before the new file takes the old one's place, with done true once
    // it has (the write is acknowledged). The kill test listens here.
    std::function<void(const std::string& text, bool done)> onFlush;

    // A member kept as the file had it (its JSON text).
    struct Unreadable {
        std::string json;
        bool operator==(const Unreadable&) const = default;
    };
    using Value = std::variant<std::string, int, Unreadable>;
    // The file's text for a set of values, and the parse of such a text (used by tests and fuzzing).
    static std::string serialize(const std::map<std::string, Value>& values);
    // Returns false when the text is not a JSON object at all; members of other types are kept as Unreadable, with
    // a log line each, and a member nested more than kMaxDepth levels deep is left out, with a log line.
    static bool parse(const std::string& text, std::map<std::string, Value>& out);

    static constexpr int kDamagedCopies = 5;  // prefs.json.damaged and .damaged.2 … .damaged.5
    static constexpr int kMaxDepth = 64;      // levels of nesting a member may have; one deeper is left out

  private:
    bool write();
    bool keepAside();
    void refuse(const std::string& why);
    double now() const;

    std::map<std::string, Value> values_;
    std::string dir_, file_;
    bool dirty_ = false;
    bool durable_ = true;
    bool refused_ = false;  // the save folder or file cannot be used: nothing is written this run
    bool failing_ = false;  // the last write failed
    bool hostFailing_ = false;
    double retryAt_ = 0, pause_ = 0;
    std::uint64_t failedWrites_ = 0;
    std::uint64_t flushes_ = 0;
    std::function<double()> clock_;
};

}  // namespace eng
