# One place for the compiler flags every target of the game shares.
add_library(bsz_warnings INTERFACE)
target_compile_options(bsz_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wsuggest-override -Wimplicit-fallthrough
  -Wmissing-declarations
  # GCC 12 reports std::string's own copies as overlapping when it inlines them at -O2
  # (a known false alarm of that compiler), which would fail every optimised build.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
  $<$<BOOL:${BSZ_WERROR}>:-Werror>)

if(BSZ_SANITIZE)
  target_compile_options(bsz_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(bsz_warnings INTERFACE -fsanitize=address,undefined)
endif()

# Debug builds and builds with tests check every table index unless told otherwise (a
# release build for measuring the simulator turns it off).
if(BSZ_BUILD_TESTS OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(bsz_checked_default ON)
else()
  set(bsz_checked_default OFF)
endif()
option(BSZ_CHECKED_INDEX "Check every table index of the game state" ${bsz_checked_default})
if(BSZ_CHECKED_INDEX)
  target_compile_definitions(bsz_warnings INTERFACE BSZ_CHECKED_INDEX=1)
endif()
