// The five commands on a settings file. Each raises Refusal or pricing::IOError on failure;
// a command that writes either replaces the whole file or leaves it as it was.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace settings_tool {

// Prints the nine factors under a heading that names the file; raw adds each record's bytes.
// For a file that cannot be read whole, prints what was read before refusing.
void ShowFactors(const std::string& path, bool raw, std::ostream& out);

// Changes the factors named in "NAME=VALUE" assignments and keeps the others.
void SetFactors(const std::string& path, const std::vector<std::string>& assignments,
                std::ostream& out);

// Writes the defaults, as the window's maintenance button does. With makeDirectory, makes
// the directory for the file where missing.
void ResetFactors(const std::string& path, bool makeDirectory, std::ostream& out);

// Prints the factors as a text that ImportFactors reads back.
void ExportFactors(const std::string& path, std::ostream& out);

// Writes all nine factors from the text in the file input ("-": standardInput). With
// makeDirectory, makes the directory for the file where missing, once the text is read.
void ImportFactors(const std::string& path, bool makeDirectory, const std::string& input,
                   std::istream& standardInput, std::ostream& out);

} // namespace settings_tool
