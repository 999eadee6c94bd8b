# One static library per source folder. Sources are globbed so a new file
# only needs to be dropped into its folder.
function(bingo_module name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "${CMAKE_SOURCE_DIR}/core/main/")
  if(srcs)
    add_library(bingo_${name} STATIC ${srcs})
    target_include_directories(bingo_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    if(NOT name STREQUAL "core")
      target_link_libraries(bingo_${name} PUBLIC bingo_core)
    endif()
  else()
    add_library(bingo_${name} INTERFACE)
    target_include_directories(bingo_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(NOT name STREQUAL "core")
      target_link_libraries(bingo_${name} INTERFACE bingo_core)
    endif()
  endif()
endfunction()

# bingo_game_all links every game module; static libraries that call each
# other are wrapped in a link group so the order does not matter.
function(bingo_link_game_group)
  add_library(bingo_game_all INTERFACE)
  set(libs)
  foreach(m IN LISTS BINGO_GAME_MODULES)
    get_target_property(t bingo_${m} TYPE)
    if(t STREQUAL "STATIC_LIBRARY")
      list(APPEND libs $<TARGET_FILE:bingo_${m}>)
      add_dependencies(bingo_game_all bingo_${m})
    endif()
  endforeach()
  target_include_directories(bingo_game_all INTERFACE ${CMAKE_SOURCE_DIR})
  target_link_libraries(bingo_game_all INTERFACE
      "-Wl,--start-group" ${libs} "-Wl,--end-group" bingo_core)
endfunction()
