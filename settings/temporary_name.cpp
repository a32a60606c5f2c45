/*
 * Builds temporary names and recognises them again, both from the same prefix and alphabet, so the
 * two sides cannot drift apart. TemporaryNameOf puts the target's directory in front, while
 * IsTemporaryNameOf compares bare names and ignores the target's directory.
 */
#include "settings/temporary_name.h"

#include <algorithm>
#include <string_view>

namespace settings {

namespace {

constexpr std::string_view Alphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

#ifdef _WIN32
constexpr std::string_view Separators = "/\\";
#else
constexpr std::string_view Separators = "/";
#endif

std::string PrefixOf(const std::string& target) {
    return "." + FileNamePartOf(target) + ".tmp-";
}

} // namespace

std::string DirectoryPartOf(const std::string& path) {
    const std::size_t separator = path.find_last_of(Separators);
    // The separator stays, so directory and file name joined give the path back: "dir/name" splits
    // into "dir/" and "name".
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string FileNamePartOf(const std::string& path) {
    const std::size_t separator = path.find_last_of(Separators);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string TemporaryNameOf(const std::string& target, const unsigned char* random) {
    std::string name = DirectoryPartOf(target) + PrefixOf(target);
    for (std::size_t i = 0; i < TemporaryNameRandomLength; ++i) {
        // The remainder keeps every byte value inside the 62 characters: 65 gives '3', and 248
        // wraps round to '0'.
        name += Alphabet[random[i] % Alphabet.size()];
    }
    return name;
}

bool IsTemporaryNameOf(const std::string& target, const std::string& name) {
    const std::string prefix = PrefixOf(target);
    // For "setting.dat" the prefix has 17 characters, so only names of 29 pass; the scan below
    // then covers exactly the random part.
    if (name.size() != prefix.size() + TemporaryNameRandomLength || !name.starts_with(prefix)) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return Alphabet.find(c) != std::string_view::npos; });
}

} // namespace settings
