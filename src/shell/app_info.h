/*
 * Gives the program's titles, version numbers and screen names as inline constants, so that the
 * files including it share one definition of each.
 */
#pragma once

#include <string>

namespace quillfen {

inline constexpr const char* kAppTitle = "Quillfen1";
inline constexpr const char* kMainCaption = "Quillfen 1";
// VersionLine joins these three, so a new version number is set here alone.
inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// "Version 3.0.0": the three numbers in their plain form, joined by points.
std::string VersionLine();

// Screen names.
inline constexpr const char* kMainWindow = "MDIForm1";
inline constexpr const char* kWelcome = "frmWelcome";
inline constexpr const char* kType1 = "frmType1";
inline constexpr const char* kType2 = "frmType2";
// The small t here and in the next name, like the small h of frmhelp, is part of the name: a
// comparison that regards case needs it as written.
inline constexpr const char* kType3 = "frmtype3";
inline constexpr const char* kType4 = "frmtype4A";
inline constexpr const char* kHelp1 = "frmHelp1";
inline constexpr const char* kHelp2 = "frmHelp2";
inline constexpr const char* kHelp3 = "frmHelp3";
inline constexpr const char* kHelp4 = "frmHelp4";
inline constexpr const char* kGeneralInfo = "frmhelp";
inline constexpr const char* kSolutionsInfo = "frmHelp1A";
inline constexpr const char* kAbout = "frmAbout";

}  // namespace quillfen
