// Writes scene and template files in the one layout they are kept in, so that they read and diff well: an object's
// own members on its first line, then one component a line (a short lone one stays on that first line), then its children, each indented under it.
//
//   scene_format FILE...          rewrite the files in place
//   scene_format --check FILE...  list the files that are not in that layout; exit 1 if any
//
// A scene is {"objects": [object, ...]}; a template file is one object. Member order is kept as written.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

// One line: {"a": 1, "b": [1, 2]}.
std::string inline_(const json& j) {
    if (j.is_object()) {
        std::string s = "{";
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) s += ", ";
            first = false;
            s += json(it.key()).dump() + ": " + inline_(it.value());
        }
        return s + "}";
    }
    if (j.is_array()) {
        std::string s = "[";
        for (std::size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + inline_(j[i]);
        return s + "]";
    }
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A lone component stays on its object's line while that line is no wider than this.
constexpr std::size_t kWidth = 160;

// Columns on screen: a code point is one, a wide (CJK) one two.
std::size_t columns(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xE1 ? 2 : 1;  // three- and four-byte sequences from U+1000 up: wide enough to count twice
    }
    return n;
}

void object(const json& node, int indent, std::string& out);

// A list of objects: one per line, each as an object of its own.
void children(const json& list, int indent, std::string& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        out += std::string(indent, ' ');
        if (list[i].is_object()) object(list[i], indent, out);
        else out += inline_(list[i]);
        out += i + 1 < list.size() ? ",\n" : "\n";
    }
}

void object(const json& node, int indent, std::string& out) {
    const std::string pad(indent, ' ');
    std::string head = "{";
    bool first = true;
    const json* components = nullptr;
    const json* kids = nullptr;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.key() == "components" && it->is_array() && !it->empty()) {
            components = &*it;
            continue;
        }
        if (it.key() == "children" && it->is_array() && !it->empty()) {
            kids = &*it;
            continue;
        }
        head += (first ? "" : ", ") + json(it.key()).dump() + ": " + inline_(*it);
        first = false;
    }
    if (!components && !kids) {
        out += head + "}";
        return;
    }
    out += head;
    if (components) {
        const std::string one = inline_(*components);
        if (components->size() == 1 && columns(pad + head + one) + 20 <= kWidth) {
            out += std::string(first ? "" : ", ") + "\"components\": " + one;
        } else {
            out += std::string(first ? "" : ", ") + "\"components\": [\n";
            for (std::size_t i = 0; i < components->size(); ++i)
                out += pad + "   " + inline_((*components)[i]) + (i + 1 < components->size() ? ",\n" : "\n");
            out += pad + " ]";
        }
        first = false;
    }
    if (kids) {
        out += std::string(first ? "" : ", ") + "\"children\": [\n";
        children(*kids, indent + 2, out);
        out += pad + " ]";
    }
    out += "}";
}

std::string format(const json& file) {
    std::string out;
    if (file.is_object() && file.size() == 1 && file.contains("objects") && file["objects"].is_array()) {
        out = "{\"objects\": [\n";
        children(file["objects"], 2, out);
        out += "]}\n";
    } else {
        object(file, 0, out);
        out += "\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") check = true;
        else files.push_back(a);
    }
    if (files.empty()) {
        std::cerr << "usage: scene_format [--check] FILE...\n";
        return 2;
    }
    int status = 0;
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const json j = json::parse(text.str(), nullptr, false);
        if (!in || j.is_discarded()) {
            std::cerr << f << ": not readable JSON\n";
            status = 1;
            continue;
        }
        const std::string want = format(j);
        if (want == text.str()) continue;
        if (check) {
            std::cout << f << ": not in the scene layout (run tools/scene_format on it)\n";
            status = 1;
        } else {
            std::ofstream(f, std::ios::binary | std::ios::trunc) << want;
        }
    }
    return status;
}
