#pragma once
// Collects the art reader's messages in the house style: "art: <file>: <where>:
// <what> (<how to fix>)". Long or odd names are quoted and shortened so that a
// hostile file cannot make the messages huge.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/json_doc.hpp"

namespace platform::art_detail {

// Where a message points ("class X: child \"a\": "), spelt out only when a
// message is written: spelling it for every entry of a sound file would cost
// more than checking the entry. Holds a reference to the callable that
// spells it, which must outlive it.
class Where {
public:
    template <class Spell>
    explicit Where(const Spell& spell)
        : spell_(&spell), call_([](const void* s) -> std::string { return (*static_cast<const Spell*>(s))(); }) {}

    std::string text() const { return call_(spell_); }

private:
    const void* spell_;
    std::string (*call_)(const void*);
};

class Problems {
public:
    Problems(std::string_view fileName, std::size_t cap) : prefix_("art: " + std::string(fileName) + ": "), cap_(cap) {}

    // `where` is "" or ends in ": ".
    void add(const std::string& where, const std::string& what);
    void add(const Where& where, const std::string& what) { add(where.text(), what); }
    bool any() const { return count_ > 0; }
    // The messages, with one closing line for those over the cap.
    std::vector<std::string> take();

private:
    std::string prefix_;
    std::size_t cap_;
    std::size_t count_ = 0;
    std::vector<std::string> messages_;
};

// A string as JSON writes it, shortened past a few dozen bytes.
std::string inQuotes(std::string_view s);
// A value as a message shows it after "found": 3, "two", an array, ...
std::string describe(JsonRef v);

}  // namespace platform::art_detail
