# Each file of tests/fuzz/ is one libFuzzer program, NAME_fuzz, that reads bytes from outside the game. They need only
# the readers and the records, so only those are built again with clang. The files of the records also hold what the
# readers never call, which needs tables and windows: that is left unresolved, and would fault at once if called.
file(GLOB fuzz_reader_sources CONFIGURE_DEPENDS src/engine/base/*.cpp src/core/save/*.cpp src/core/records/*.cpp)
list(APPEND fuzz_reader_sources src/account/cloud/cloud_client.cpp src/account/cloud/zip_manager.cpp src/account/server/messages.cpp src/core/time_text.cpp
     src/core/name_list.cpp src/core/player_data.cpp src/core/red_dot_file.cpp src/dungeon/run.cpp
     src/economy/shop_stock.cpp)
add_library(fuzz_readers STATIC ${fuzz_reader_sources})
target_include_directories(fuzz_readers PUBLIC src)
target_link_libraries(fuzz_readers PUBLIC fmt::fmt ZLIB::ZLIB OpenSSL::Crypto)
orvulan_target(fuzz_readers)

file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
foreach(source ${fuzz_sources})
  get_filename_component(program ${source} NAME_WE)
  add_executable(${program} ${source})
  target_link_libraries(${program} PRIVATE fuzz_readers)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer -Wl,--unresolved-symbols=ignore-all)
  orvulan_target(${program})
endforeach()
