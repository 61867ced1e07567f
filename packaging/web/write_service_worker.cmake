# cmake -DSITE=folder "-DFILES=file;..." -DTEMPLATE=file -DWORKER=file -P write_service_worker.cmake
#
# Writes the site's service worker from its template: the list of the site's files (FILES, paths
# under SITE) and a version, the start of a SHA-256 over each file's path and digest. Any change
# to a file gives the worker new bytes, which is what makes a browser install it again; the same
# files give the same worker.
list(SORT FILES)
set(digests "")
set(lines "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest}  ${file}\n")
  string(APPEND lines "  '${file}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 KADENZO_SITE_VERSION)
string(REGEX REPLACE "\n$" "" KADENZO_SITE_FILES "${lines}")
configure_file(${TEMPLATE} ${WORKER} @ONLY)
