/*
 * Copies the resource's four-part file and product numbers and its key and value strings, in
 * stored order.
 */
#include "program_version.h"

#include "res/version.h"

ProgramVersion ProgramVersionBlock() {
  ProgramVersion version;
  for (std::size_t i = 0; i < 4; ++i) {
    version.file[i] = kVersion.fileVersion[i];
    version.product[i] = kVersion.productVersion[i];
  }
  for (const VersionString& string : kVersion.strings) {
    version.strings.emplace_back(string.key, string.value);
  }
  return version;
}
