# Writes the index of a content folder: every file's path relative to the folder, one a
# line, sorted. Content packed as Android assets cannot be listed at run time, so the game
# reads this index instead (backends/sdl/asset_files.h).
#   cmake -DCONTENT=DIR -DOUT=FILE -P tools/content_index.cmake
# or include() it with the two variables set.
if(NOT DEFINED CONTENT OR NOT DEFINED OUT)
  message(FATAL_ERROR "content_index: set CONTENT (the content folder) and OUT (the index file)")
endif()
file(GLOB_RECURSE content_files RELATIVE ${CONTENT} LIST_DIRECTORIES false ${CONTENT}/*)
list(FILTER content_files EXCLUDE REGEX "\\.md$")
list(SORT content_files)
list(JOIN content_files "\n" content_lines)
file(WRITE ${OUT} "${content_lines}\n")
