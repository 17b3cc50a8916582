#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillfen {

// The installation's own texts: the maker's addresses and notices, and
// optional values for the system-information stand-in. Every value has a
// built-in default.
struct InstallationSettings {
    std::string webPage = "https://www.marlowick.example.com/software";
    std::string homePage = "https://www.marlowick.example.com/";
    std::string street = "1200 Example Avenue";
    std::string town = "Exampleton, EX 01234";
    std::string telephone = "(555) 010-0142";
    std::string notice = "Copyright (C) Marlowick Associates";
    std::string disclaimer =
        "This program may not be copied or distributed without the written permission of "
        "Marlowick Associates.";
    // Where there is no registry: the command line of the system information
    // tool; empty when not set.
    std::string sysInfoPath;
};

// Where the settings file lives on this system: /etc/quillfen1/quillfen1.conf,
// on Windows Quillfen1\quillfen1.conf in the machine-wide application data
// folder (%ProgramData%, normally C:\ProgramData).
std::string SettingsFilePath();

// Reads "key = value" lines. A line whose first non-blank character is '#' is a
// comment; a '#' further on belongs to the value ("Suite #5", a link's anchor).
// A leading UTF-8 byte-order mark is skipped. Only a regular file is read, and
// only the whole lines of its first 64 KiB; the file is opened without
// blocking. A missing, unreadable or malformed file, or a line or key that is
// not understood, leaves the defaults in place; reading never fails or waits.
InstallationSettings LoadSettings(const std::string& path);

// The text of the settings' key ("web_page", "street", ...), or nullptr for
// a key that is none of the installation's texts.
const std::string* SettingText(const InstallationSettings& settings, std::string_view key);
InstallationSettings ParseSettings(const std::string& content);

// The same reading in two steps: the file's text as LoadSettings takes it
// (what it reads of a regular file, saying on standard error what it passed
// over), and its "key = value" lines in order, trimmed, with control
// characters dropped from the values.
std::string ReadSettingsText(const std::string& path);
std::vector<std::pair<std::string, std::string>> SettingsLines(const std::string& content);

}  // namespace quillfen
