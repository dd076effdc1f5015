find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER support_sources EXCLUDE REGEX "_main\\.cpp$")
add_library(support STATIC ${support_sources})
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC game GTest::gtest GTest::gmock PRIVATE ${HTTPLIB_LINK_LIBRARIES} OpenSSL::Crypto)
add_dependencies(support assets)
orvulan_target(support <gmock/gmock.h> <gtest/gtest.h>)

set_source_files_properties(tests/support/loopback_server.cpp PROPERTIES COMPILE_OPTIONS "${HTTPLIB_CFLAGS}"
                            SKIP_PRECOMPILE_HEADERS ON)

add_library(test_main OBJECT tests/support/test_main.cpp)
target_link_libraries(test_main PUBLIC support)
orvulan_target(test_main)

# Each folder of tests/ is one program, FOLDER_tests.
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*.cpp)
# The fuzz programs are built only by ./check fuzz, with clang.
list(FILTER test_sources EXCLUDE REGEX "^tests/(support|fuzz)/")
foreach(source ${test_sources})
  string(REGEX REPLACE "^tests/([^/]+)/.*" "\\1_tests" program ${source})
  if(NOT TARGET ${program})
    add_executable(${program})
    target_link_libraries(${program} PRIVATE test_main support)
    orvulan_target(${program})
    target_precompile_headers(${program} REUSE_FROM support)
    add_test(NAME ${program} COMMAND ${program} --gtest_brief=1)
  endif()
  target_sources(${program} PRIVATE ${source})
endforeach()

add_executable(playtest tests/support/play/playtest_main.cpp)
target_link_libraries(playtest PRIVATE support CLI11::CLI11)
orvulan_target(playtest)

# Each play script runs in both languages. One in a folder named "developer" gets the developer tools.
file(GLOB_RECURSE play_scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/play/*.play)
foreach(script ${play_scripts})
  string(REGEX REPLACE "^tests/(.*)\\.play$" "\\1" name ${script})
  string(REGEX MATCH "/developer/" developer ${script})
  foreach(language en zh)
    add_test(NAME ${name}.${language} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMAND_EXPAND_LISTS
             COMMAND playtest --language ${language} $<$<BOOL:${developer}>:--developer> ${script})
    set_tests_properties(${name}.${language} PROPERTIES LABELS play)
  endforeach()
endforeach()

add_test(NAME playtest_failures COMMAND ${PROJECT_SOURCE_DIR}/tests/support/play/failures.sh ${PROJECT_BINARY_DIR}
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(playtest_failures PROPERTIES LABELS play)

# What the first run says while it installs, with stand-ins for apt and npm.
add_test(NAME first_run COMMAND ${PROJECT_SOURCE_DIR}/tests/setup/first_run.sh)
set_tests_properties(first_run PROPERTIES LABELS setup)

# A short soak: a few thousand monkey taps, and a few kills.
add_test(NAME soak COMMAND ${PROJECT_SOURCE_DIR}/tests/soak/soak.sh ${PROJECT_BINARY_DIR} 6000)
add_test(NAME kills COMMAND ${PROJECT_SOURCE_DIR}/tests/soak/kills.sh ${PROJECT_BINARY_DIR} 12)
set_tests_properties(soak kills PROPERTIES LABELS soak TIMEOUT 600)

add_test(NAME real_window COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24"
         ${PROJECT_SOURCE_DIR}/tests/app/real_window.sh ${PROJECT_BINARY_DIR})
set_tests_properties(real_window PROPERTIES LABELS window TIMEOUT 120)

# The first frame in a real window, and a bare window to compare it with (bench/window.sh).
find_package(X11 REQUIRED)
add_executable(first_frame bench/window/first_frame.cpp)
target_link_libraries(first_frame PRIVATE X11::X11)
add_executable(bare_window bench/window/bare_window.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::SDL PNG::PNG)
foreach(program first_frame bare_window)
  orvulan_target(${program})
endforeach()

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(benchmarks ${bench_sources})
target_link_libraries(benchmarks PRIVATE support benchmark::benchmark benchmark::benchmark_main)
orvulan_target(benchmarks)
