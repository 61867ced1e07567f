# cmake -DSOURCE=folder -DSITE=folder -DAGAIN=folder -P check_reproducible.cmake
#
# Builds the web preset again from SOURCE in AGAIN, a folder of its own, and fails unless its
# site holds the same files as SITE, byte for byte. A build that changes no source must give the
# service worker the same bytes, or every browser that keeps the site fetches it all again.
# Prints the digests it compared.
function(run_quietly)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${output}")
  endif()
endfunction()

function(site_digests site out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${site} ${site}/*)
  list(SORT files)
  set(digests "")
  foreach(file IN LISTS files)
    file(SHA256 ${site}/${file} digest)
    string(APPEND digests "${digest}  ${file}\n")
  endforeach()
  set(${out} "${digests}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${AGAIN})
run_quietly(${CMAKE_COMMAND} -S ${SOURCE} -B ${AGAIN} --preset web)
run_quietly(${CMAKE_COMMAND} --build ${AGAIN} --target kadenzo_site)
site_digests(${SITE} built)
site_digests(${AGAIN}/site again)
if(NOT built STREQUAL again)
  message(FATAL_ERROR "The site built again differs.\nIn ${SITE}:\n${built}\n"
                      "In ${AGAIN}/site:\n${again}")
endif()
message("The site built again in ${AGAIN} is the same, file by file:\n${built}")
file(REMOVE_RECURSE ${AGAIN})
