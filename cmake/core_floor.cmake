# One floor of the core: a folder of src/ built as a library of its own that sees only its
# own folder and the floors it stands on, so that an include up a floor, or across to the
# folder beside it, fails to build.
#
#   bsz_core_floor(<folder> [ABOVE <folders of the floors beneath>] [SOURCES <files>...])
#
# makes bsz_core_<folder>. Every include of the game is written from src/ ("cards/catalog.h"),
# so each floor gets an include directory of its own in the build tree that holds a link to
# its folder and nothing else. That directory is named src/ too, so that a header's path
# still reads .../src/<folder>/... for the compiler's messages and clang-tidy's header filter.
function(bsz_core_floor folder)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ABOVE;SOURCES")
  set(floor_dir ${CMAKE_CURRENT_BINARY_DIR}/floors/${folder})
  file(MAKE_DIRECTORY ${floor_dir}/src)
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${floor_dir}/src/${folder} SYMBOLIC)

  # Every header of the folder, included once with the floor's own include path: a header
  # that only a higher floor includes keeps to its floor too, and a folder of headers alone
  # is still compiled.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.h)
  list(TRANSFORM headers REPLACE "^(.+)$" "#include \"\\1\"")
  list(JOIN headers "\n" includes)
  file(CONFIGURE OUTPUT ${floor_dir}/all_headers.cpp CONTENT "${includes}\n" @ONLY)

  set(floors_beneath ${floor_ABOVE})
  list(TRANSFORM floors_beneath PREPEND bsz_core_)
  add_library(bsz_core_${folder} STATIC ${floor_SOURCES} ${floor_dir}/all_headers.cpp)
  target_include_directories(bsz_core_${folder} PUBLIC ${floor_dir}/src)
  target_link_libraries(bsz_core_${folder} PUBLIC bsz_warnings ${floors_beneath})
endfunction()
