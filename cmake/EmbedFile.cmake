# kadenzo_embed_file(TARGET FILE SYMBOL): makes the bytes of FILE a compile-time array for TARGET,
#   #include "SYMBOL.h"  ->  inline constexpr std::uint8_t SYMBOL[] = {...};
# regenerated whenever FILE changes. Being constant, the bytes are there before any code runs.
function(kadenzo_embed_file target file symbol)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(name ${file} NAME)
  set(header ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.h)
  file(WRITE ${header}.new
       "// Generated from ${name} by kadenzo_embed_file.\n#pragma once\n#include <cstdint>\n"
       "inline constexpr std::uint8_t ${symbol}[] = {${bytes}};\n")
  file(COPY_FILE ${header}.new ${header} ONLY_IF_DIFFERENT)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)
endfunction()
