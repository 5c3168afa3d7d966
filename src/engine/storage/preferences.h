#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/storage/files.h"

namespace engine {

/// The player's settings. A value of another type than the one asked for reads as the fallback.
class Preferences {
public:
    /// Lines that cannot be read are left out.
    explicit Preferences(std::filesystem::path file);

    bool has(const std::string& key) const { return values.contains(key); }
    bool hasInt(const std::string& key) const;
    bool hasFloat(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getText(const std::string& key, const std::string& fallback = {}) const;

    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setText(const std::string& key, const std::string& value) { set(key, value); }
    void remove(const std::string& key);

    /// Writes the file if anything changed. The world does so by itself, within a second and when it ends.
    WriteResult save();

private:
    using Stored = std::variant<int, float, std::string>;

    void set(const std::string& key, const Stored& value);
    void readLine(const std::string& line);
    template <class T>
    const T* find(const std::string& key) const;

    std::filesystem::path file;
    std::map<std::string, Stored> values;
    bool changed = false;
};

/// The running world's.
Preferences& preferences();

}  // namespace engine
