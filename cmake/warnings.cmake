# Warnings are errors in every target of the project (not in third-party code).
add_library(svgfilter_options INTERFACE)
target_compile_options(svgfilter_options INTERFACE -Wall -Wextra -Werror)
target_include_directories(svgfilter_options INTERFACE
  ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)

# svgfilter_library(NAME SOURCES... [LINK libs...]): one folder's static library.
function(svgfilter_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC svgfilter_options ${ARG_LINK})
endfunction()
