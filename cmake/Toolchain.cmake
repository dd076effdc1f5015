find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let every clone share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Gives a target the project's warnings, exact floating-point steps and the precompiled standard headers.
function(orvulan_target target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror -ffp-contract=off
    -Wno-missing-field-initializers # designated initialisers leave the defaults in place on purpose
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -fpch-preprocess>) # GCC 12 sees overlaps in std::string that are not there
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL EXECUTABLE)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numeric> <optional> <ranges>
      <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h> ${ARGN})
  endif()
endfunction()
