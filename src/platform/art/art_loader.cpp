#include "platform/art/art_loader.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/art/art_json.hpp"
#include "platform/art/art_problems.hpp"
#include "platform/art/art_reader.hpp"

namespace platform {
namespace {

// An exception's words in plain ASCII, for a message.
std::string plainWords(const std::string& what) {
    std::string s = what;
    for (char& ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) ch = '?';
    return s;
}

ArtLoadResult parseChecked(std::string_view text, std::string_view fileName, const ArtKnownClass& isKnownClass) {
    using namespace art_detail;
    Problems problems(fileName, kMaxArtErrors);
    ArtLoadResult result;
    if (text.size() > kMaxArtFileBytes) {
        problems.add("", "the file has " + std::to_string(text.size()) + " bytes, more than the " +
                             std::to_string(kMaxArtFileBytes >> 20) + " MiB an art file may have (trim it)");
        result.errors = problems.take();
        return result;
    }
    JsonReadResult json = readJson(text, kMaxArtNesting, false);
    if (json.tooDeep) {
        problems.add("", "the JSON nests deeper than " + std::to_string(kMaxArtNesting) +
                             " levels (an art file needs 6; look for unclosed brackets)");
    } else if (!json.doc) {
        problems.add("", "not JSON: " + json.syntaxError + " (fix the text there)");
    } else {
        KeysOnce once;
        ArtFile file = readArt(json.doc->root(), fileName, isKnownClass, once, problems);
        // Every object holds a "{" outside its strings, so when the reader
        // vouched for as many objects as the text has, it saw them all and
        // no key is given twice. Else the keys given twice are found and
        // reported first, and the file read again after them.
        if (once.objects != static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'))) {
            problems = Problems(fileName, kMaxArtErrors);
            for (const DuplicateKey& d : duplicateKeys(*json.doc, kMaxArtNesting)) reportDuplicateKey(d, problems);
            file = readArt(json.doc->root(), fileName, isKnownClass, once, problems);
        }
        if (!problems.any()) result.file = std::move(file);
    }
    result.errors = problems.take();
    return result;
}

ArtLoadResult failure(std::string message) {
    ArtLoadResult r;
    r.errors.push_back(std::move(message));
    return r;
}

}  // namespace

ArtLoadResult parseArt(std::string_view text, std::string_view fileName, const ArtKnownClass& isKnownClass) {
    // Nothing may escape: the host turns errors into its loading-screen
    // message, and a fuzzer feeds this any bytes at all.
    try {
        return parseChecked(text, fileName, isKnownClass);
    } catch (const std::exception& e) {
        return failure("art: " + std::string(fileName) + ": could not be read: " + plainWords(e.what()));
    } catch (...) {
        return failure("art: " + std::string(fileName) + ": could not be read");
    }
}

namespace {

// What lies at `path` when it is there but is no plain file, in words for
// people ("a device (a link to /dev/zero)"); "" for a plain file or nothing.
std::string notAPlainFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    const char* what = nullptr;
    switch (type) {
        case std::filesystem::file_type::regular:
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::none:
            return "";
        case std::filesystem::file_type::directory: what = "a folder"; break;
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block: what = "a device"; break;
        case std::filesystem::file_type::fifo: what = "a pipe"; break;
        case std::filesystem::file_type::socket: what = "a socket"; break;
        default: what = "no ordinary file"; break;
    }
    std::string out = what;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
        auto target = std::filesystem::weakly_canonical(path, ec);
        if (!ec) out += " (a link to " + target.string() + ")";
    }
    return out;
}

}  // namespace

ArtLoadResult loadArtFile(const std::filesystem::path& path, const ArtKnownClass& isKnownClass) {
    std::string name;
    try {
        name = path.filename().string();
        std::error_code ec;
        if (std::string odd = notAPlainFile(path); !odd.empty())
            return failure("art: " + name + ": " + path.string() + " is " + odd +
                           ", not a file of art; put the module's own file there");
        const auto size = std::filesystem::file_size(path, ec);
        if (ec)
            return failure("art: " + name + ": cannot read " + path.string() + ": " + ec.message() +
                           " (is the module's file in assets/modules?)");
        if (size > kMaxArtFileBytes)
            return failure("art: " + name + ": the file has " + std::to_string(size) + " bytes, more than the " +
                           std::to_string(kMaxArtFileBytes >> 20) + " MiB an art file may have (trim it)");
        std::ifstream in(path, std::ios::binary);
        if (!in) return failure("art: " + name + ": cannot read " + path.string());
        // In one read of the size just found (a character at a time costs
        // as much as checking the file); whatever the file grew by since is
        // read after it.
        std::string text(static_cast<std::size_t>(size), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (in && in.peek() != std::ifstream::traits_type::eof())
            text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return failure("art: " + name + ": cannot read " + path.string());
        return parseArt(text, name, isKnownClass);
    } catch (const std::exception& e) {
        return failure("art: " + name + ": cannot read the file: " + e.what());
    } catch (...) {
        return failure("art: " + name + ": cannot read the file");
    }
}

}  // namespace platform
