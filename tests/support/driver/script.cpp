/*
 * Runs test scripts line by line against a driver. A Script holds the lines of one text; runLines
 * walks a range of them, and runLine handles repeat and include itself and hands the rest to the
 * table of commands. A repeat calls runLines again on its body, and an include runs a further
 * Script one level deeper. Failures travel up as exceptions, which runLines marks with the file
 * and line.
 */
#include "support/driver/script.h"

#include "engine/core/data.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "support/driver/driver.h"

using namespace engine;

namespace {

constexpr int deepestIncludes = 20;

// Quotes may open in the middle of a word and keep blanks in it, so a"b c"d is the one word ab cd,
// marked as quoted. An empty pair of quotes makes an empty word.
Words splitWords(std::string_view line) {
    Words words;
    bool inWord = false, inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        bool blank = !inQuotes && (c == ' ' || c == '\t' || c == '\r');
        // Starts a comment only between words, so a#b stays whole.
        if (!inWord && c == '#') break;
        if (!blank && !inWord) words.emplace_back();
        inWord = !blank;
        if (blank) continue;

        if (c == '"') {
            inQuotes = !inQuotes;
            words.back().quoted = true;
        } else if (inQuotes && c == '\\' && i + 1 < line.size()) {
            // A backslash escapes only inside quotes: before n it gives a line break, before
            // anything else that character itself.
            words.back().text += line[++i] == 'n' ? '\n' : line[i];
        } else {
            words.back().text += c;
        }
    }
    if (inQuotes) throw Error("a quote is not closed");
    return words;
}

class Script {
public:
    Script(Driver& driver, const std::string& text, std::filesystem::path file, int depth)
        : driver(driver), lines(split(text, '\n')), file(std::move(file)), depth(depth) {}

    void run() { runLines(0, lines.size()); }

    static void runFile(Driver& driver, const std::filesystem::path& file, int depth) {
        std::optional<std::string> text = readFile(file);
        if (!text) throw Error("{} cannot be read", file.string());
        // The outermost script has depth 0, so 20 levels of includes pass and the next one is
        // taken for a loop.
        if (depth > deepestIncludes) throw Error("{} includes itself", file.string());
        Script(driver, *text, file, depth).run();
    }

private:
    void runLines(std::size_t first, std::size_t last) {
        for (std::size_t at = first; at < last; ++at) {
            const std::size_t line = at;
            try {
                at = runLine(at);
            } catch (const std::exception& problem) {
                bool located = dynamic_cast<const DataError*>(&problem) != nullptr;
                // The line inside the body is already named, so the repeat adds nothing. An
                // include line does add its own place, which leaves a trail from the outer file to
                // the inner one.
                if (located && trim(lines[line]).starts_with("repeat")) throw;
                throw DataError("{}:{}: {}: {}", file.string(), line + 1, trim(lines[line]), problem.what());
            }
        }
    }

    /// Returns the last line that it took.
    std::size_t runLine(std::size_t at) {
        Words words = splitWords(lines[at]);
        if (words.empty()) return at;
        const std::string name = words.front().text;
        words.removeAt(0);

        if (name == "repeat" && words.count() == 1) {
            std::size_t end = findEnd(at);
            // Runs only the lines between repeat and its end. A count of zero or less skips them.
            for (long long left = words[0].value().toInt(); left > 0; --left) runLines(at + 1, end);
            // The caller's loop adds one, so it goes on after the end line.
            return end;
        }
        if (name == "include" && words.count() == 1) {
            // A relative path is looked up from the folder of the including script, not from the
            // working directory.
            runFile(driver, file.parent_path() / words[0].text, depth + 1);
        } else {
            runCommand(name, words);
        }
        return at;
    }

    void runCommand(const std::string& name, const Words& words) {
        auto command = std::find_if(commands().begin(), commands().end(), [&](auto& c) { return c.name == name; });
        if (command == commands().end()) throw Error("there is no such command");
        if (words.count() < command->leastWords || words.count() > command->mostWords) {
            throw Error("it takes from {} to {} words", command->leastWords, command->mostWords);
        }
        // An error line is usually why a check failed, so it is told first.
        try {
            command->run(driver, words);
        } catch (const std::exception&) {
            // Throws in place of the caught exception when the log holds an error; otherwise the
            // original goes on.
            failOnErrorLine();
            throw;
        }
        failOnErrorLine();
    }

    void failOnErrorLine() {
        std::vector<std::string> errors = driver.takeErrors();
        if (!errors.empty()) throw Error("the log says: {}", errors.front());
    }

    // Starts on the repeat line itself, which brings the count to 1. Each nested repeat adds one
    // and each end takes one off, so 0 marks the matching end.
    std::size_t findEnd(std::size_t repeat) const {
        int open = 0;
        for (std::size_t at = repeat; at < lines.size(); ++at) {
            Words words = splitWords(lines[at]);
            if (!words.empty()) open += (words[0].text == "repeat") - (words[0].text == "end");
            if (open == 0) return at;
        }
        throw Error("it has no 'end'");
    }

    Driver& driver;
    std::vector<std::string> lines;
    std::filesystem::path file;
    int depth;
};

}  // namespace

Value Word::value() const {
    if (Object* object = text.starts_with('/') ? findObject(text) : nullptr) return object;
    if (quoted) return text;
    if (text == "none") return {};
    if (!text.starts_with('[') || !text.ends_with(']')) return text;

    Value::Items items;
    // The brackets are cut off and each item is read as a word of its own, so [none,5] gives an
    // empty value and then 5. For [] the list stays empty.
    if (text.size() > 2) {
        for (const std::string& item : split(text.substr(1, text.size() - 2), ',')) items.push_back(Word{item}.value());
    }
    return items;
}

// Here file is not read: it names the script in errors and is the base for its includes.
void runScript(Driver& driver, const std::string& text, const std::filesystem::path& file) {
    Script(driver, text, file, 0).run();
}

void runScriptFile(Driver& driver, const std::filesystem::path& file) {
    Script::runFile(driver, file, 0);
}
