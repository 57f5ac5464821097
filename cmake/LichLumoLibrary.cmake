# lichlumo_library(name [QT] [SOURCES files...] [LIBS libraries...])
#
# One folder builds one library from its own files. Libraries are declared
# from the bottom layer up (src/CMakeLists.txt), and a library may link only
# project libraries declared before it, so the dependencies point one way.
#
# Without QT the library is standard C++ only: it may link only other such
# libraries, so no Qt include directory reaches it and a Qt header in it
# fails to compile.
get_filename_component(LICHLUMO_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

function(lichlumo_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  get_property(plain GLOBAL PROPERTY LICHLUMO_PLAIN_LIBRARIES)
  foreach(lib IN LISTS ARG_LIBS)
    if(lib MATCHES "^lichlumo_" AND NOT TARGET ${lib})
      message(FATAL_ERROR "${name} links ${lib}, which is declared after it: dependencies point down the layers")
    endif()
    if(NOT ARG_QT AND NOT lib IN_LIST plain)
      message(FATAL_ERROR "${name} is Qt-free and may link only Qt-free project libraries, not ${lib}")
    endif()
  endforeach()

  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${LICHLUMO_SOURCE_ROOT}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    set_property(GLOBAL APPEND PROPERTY LICHLUMO_PLAIN_LIBRARIES ${name})
  endif()
endfunction()
