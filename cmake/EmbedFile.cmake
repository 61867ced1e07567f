# kadenzo_embed_file(TARGET FILE SYMBOL): compiles the bytes of FILE into TARGET as
#   extern const std::uint8_t SYMBOL[]; extern const std::size_t SYMBOL_size;
# regenerated whenever FILE changes.
function(kadenzo_embed_file target file symbol)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  file(WRITE ${source}.new
       "// Generated from ${file} by kadenzo_embed_file.\n"
       "#include <cstddef>\n#include <cstdint>\n"
       "extern const std::uint8_t ${symbol}[] = {${bytes}};\n"
       "extern const std::size_t ${symbol}_size = ${size};\n")
  file(COPY_FILE ${source}.new ${source} ONLY_IF_DIFFERENT)
  target_sources(${target} PRIVATE ${source})
endfunction()
