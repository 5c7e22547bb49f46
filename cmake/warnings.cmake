# One place for the compiler flags every target of the game shares.
add_library(bsz_warnings INTERFACE)
target_compile_options(bsz_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wsuggest-override -Wimplicit-fallthrough
  -Wmissing-declarations
  $<$<BOOL:${BSZ_WERROR}>:-Werror>)

if(BSZ_SANITIZE)
  target_compile_options(bsz_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(bsz_warnings INTERFACE -fsanitize=address,undefined)
endif()

# Debug builds and any build with tests check table indices; a release build may too.
if(BSZ_CHECKED_INDEX OR BSZ_BUILD_TESTS OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_definitions(bsz_warnings INTERFACE BSZ_CHECKED_INDEX=1)
endif()
