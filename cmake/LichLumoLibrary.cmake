# lichlumo_library(name [QT] [INCLUDES dir] [SOURCES files...] [LIBS libraries...])
#
# One folder builds one library from its own files. Libraries are declared
# from the bottom layer up (src/CMakeLists.txt), and a library may link only
# project libraries declared before it, so the dependencies point one way.
#
# Without QT the library uses no Qt: it may link only other such project
# libraries and C libraries found by pkg-config (PkgConfig::CURL), so no Qt
# include directory reaches it and a Qt header in it fails to compile; it is
# built with stricter warnings, as errors.
#
# Its users include its headers from src/ ("views/day_card_model.h"), or
# from INCLUDES when its files live outside src/.
get_filename_component(LICHLUMO_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# The Qt-free folders of src/, bottom layer first: the main build and the
# fuzzers' own project declare them in this order.
set(LICHLUMO_QT_FREE_FOLDERS calendar shell almanac biorhythm platform events views tools caldav net keyring sync cli)

function(lichlumo_library name)
  cmake_parse_arguments(ARG "QT" "INCLUDES" "SOURCES;LIBS" ${ARGN})
  get_property(plain GLOBAL PROPERTY LICHLUMO_PLAIN_LIBRARIES)
  foreach(lib IN LISTS ARG_LIBS)
    if(lib MATCHES "^lichlumo_" AND NOT TARGET ${lib})
      message(FATAL_ERROR "${name} links ${lib}, which is declared after it: dependencies point down the layers")
    endif()
    if(NOT ARG_QT AND NOT lib IN_LIST plain AND NOT lib MATCHES "^PkgConfig::")
      message(FATAL_ERROR "${name} is Qt-free and may link only Qt-free project libraries and pkg-config C libraries, not ${lib}")
    endif()
  endforeach()
  if(NOT ARG_INCLUDES)
    set(ARG_INCLUDES ${LICHLUMO_SOURCE_ROOT}/src)
  endif()

  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    set_property(GLOBAL APPEND PROPERTY LICHLUMO_PLAIN_LIBRARIES ${name})
    # The Qt-free rules are date and text arithmetic, where a silent
    # narrowing or sign change is a wrong date: these warnings are errors
    # in every build.
    target_compile_options(${name} PRIVATE -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
                                           -Wnon-virtual-dtor -Woverloaded-virtual)
    set_target_properties(${name} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
  endif()

  lichlumo_record_links(${name} ${ARG_LIBS})
endfunction()

# Records for the include check that `target`, built from the current
# folder, links `libs`.
function(lichlumo_record_links target)
  file(RELATIVE_PATH folder ${LICHLUMO_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(libs ${ARGN})
  list(FILTER libs INCLUDE REGEX "^lichlumo_")
  list(JOIN libs " " links)
  set_property(GLOBAL APPEND PROPERTY LICHLUMO_LINKS "${folder} ${target} ${links}")
endfunction()

# Once every folder is read, writes <build>/lichlumo_links.txt, one line a
# library or test binary: its folder (from the source root), its name, then
# the project libraries it links. The include check (cmake/check_includes.py)
# reads it, so the links are written once, in the CMake lists.
function(lichlumo_write_links)
  get_property(lines GLOBAL PROPERTY LICHLUMO_LINKS)
  list(JOIN lines "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/lichlumo_links.txt "${text}\n")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lichlumo_write_links)
