/*
 * Defines the version block as four-part numbers with descriptive strings.
 */
#include "res/version.h"

namespace {

// FileVersion and ProductVersion repeat the numbers in kVersion, joined by ", "; the version test
// compares the two forms.
constexpr VersionString kStrings[] = {
    {"Comments", ""},
    {"CompanyName", "Kadenzo の開発者"},
    {"FileDescription", "Kadenzo"},
    {"FileVersion", "2, 0, 0, 1"},
    {"InternalName", "Kadenzo"},
    {"LegalCopyright", kLegalCopyright},
    {"LegalTrademarks", "Kadenzo"},
    {"OriginalFilename", "Kadenzo.EXE"},
    {"PrivateBuild", ""},
    {"ProductName", "Kadenzo"},
    {"ProductVersion", "2, 0, 0, 1"},
    {"SpecialBuild", ""},
};

}  // namespace

constinit const VersionBlock kVersion = {{2, 0, 0, 1}, {2, 0, 0, 1}, kStrings};
