# lichlumo_add_test(name SOURCES... LIBS...)
# One test binary, one ctest entry.
function(lichlumo_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  lichlumo_record_links(${name} ${ARG_LIBS})
endfunction()

# lichlumo_add_qt_test(name SOURCES... LIBS...)
# A widget test: GoogleTest with our main that creates the QApplication,
# run on the offscreen platform.
function(lichlumo_add_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Widgets Qt6::Test GTest::gtest)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  lichlumo_record_links(${name} ${ARG_LIBS})
endfunction()

# lichlumo_use_caldav_servers(target)
# The test binary starts the CalDAV test servers of tests/support/caldav
# (radicale.h, fault_proxy.h), which find their scripts through this.
function(lichlumo_use_caldav_servers target)
  target_compile_definitions(${target} PRIVATE
    LICHLUMO_CALDAV_SERVERS="${PROJECT_SOURCE_DIR}/tests/support/caldav")
endfunction()
