// The names of the temporary files a new version of a file is written to before it takes
// that file's place: beside "dir/name", "dir/.name.tmp-" followed by 12 characters from
// [0-9A-Za-z], e.g. ".setting.dat.tmp-3fZq81LkP0aB". The launcher makes its first copy of
// the defaults under the same pattern (mktemp), so a leftover of either is recognised.
#pragma once

#include <cstddef>
#include <string>

namespace settings {

inline constexpr std::size_t TemporaryNameRandomLength = 12;

// A temporary name beside target, in target's directory. random holds
// TemporaryNameRandomLength bytes; each picks one character.
std::string TemporaryNameOf(const std::string& target, const unsigned char* random);

// Whether name, a bare file name, is of the pattern of target's temporary names.
bool IsTemporaryNameOf(const std::string& target, const std::string& name);

// The directory part of path with its trailing separator, "" for a bare name.
std::string DirectoryPartOf(const std::string& path);

// The last component of path.
std::string FileNamePartOf(const std::string& path);

} // namespace settings
