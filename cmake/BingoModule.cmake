# The module graph. One static library per source folder; each links only
# the modules it may use, and the include check below fails the build when a
# source includes a header of a module it may not use. Sources are globbed,
# so a new file only needs to be dropped into its folder.
#
#   bingo_module(<name> FOLDER <folder> [EXCLUDE <subfolder>...] [USES <module>...]
#                [MAY_INCLUDE <module>...])
#
# USES names the modules directly below; what they use comes with them.
# MAY_INCLUDE allows headers of a module that is not linked (code behind a
# build option).
set_property(GLOBAL PROPERTY BINGO_MODULES "")

function(bingo_module name)
  cmake_parse_arguments(M "" "FOLDER" "EXCLUDE;USES;MAY_INCLUDE" ${ARGN})
  if(NOT M_FOLDER)
    set(M_FOLDER ${name})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_FOLDER}/*.cpp)
  foreach(ex IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  # main.cpp is the executable's own; the library holds everything else.
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(bingo_${name} STATIC ${srcs})
  target_include_directories(bingo_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(u IN LISTS M_USES)
    target_link_libraries(bingo_${name} PUBLIC bingo_${u})
  endforeach()
  # What the module may include: itself and, transitively, what it uses.
  set(allowed ${name})
  foreach(u IN LISTS M_USES M_MAY_INCLUDE)
    get_property(sub GLOBAL PROPERTY BINGO_ALLOWED_${u})
    list(APPEND allowed ${sub})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY BINGO_ALLOWED_${name} ${allowed})
  set_property(GLOBAL PROPERTY BINGO_FOLDER_${name} ${M_FOLDER})
  set_property(GLOBAL PROPERTY BINGO_EXCLUDE_${name} ${M_EXCLUDE})
  set_property(GLOBAL APPEND PROPERTY BINGO_MODULES ${name})
endfunction()

# The rules the include check reads: "module=folder=allowed,..=excluded,.."
# per module.
function(bingo_module_rules out)
  get_property(mods GLOBAL PROPERTY BINGO_MODULES)
  set(rules)
  foreach(m IN LISTS mods)
    get_property(folder GLOBAL PROPERTY BINGO_FOLDER_${m})
    get_property(allowed GLOBAL PROPERTY BINGO_ALLOWED_${m})
    get_property(excl GLOBAL PROPERTY BINGO_EXCLUDE_${m})
    string(REPLACE ";" "," allowed "${allowed}")
    string(REPLACE ";" "," excl "${excl}")
    list(APPEND rules "${m}=${folder}=${allowed}=${excl}")
  endforeach()
  set(${out} "${rules}" PARENT_SCOPE)
endfunction()

# Runs the include check whenever a source changes; every module library
# waits for it, so a wrong-way include stops the build before compiling.
function(bingo_module_check)
  bingo_module_rules(rules)
  string(REPLACE ";" "|" rules "${rules}")
  set(files)
  get_property(mods GLOBAL PROPERTY BINGO_MODULES)
  foreach(m IN LISTS mods)
    get_property(folder GLOBAL PROPERTY BINGO_FOLDER_${m})
    file(GLOB_RECURSE f CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${f})
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(stamp ${CMAKE_BINARY_DIR}/module_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DRULES=${rules}" -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckModuleIncludes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckModuleIncludes.cmake
    COMMENT "Checking module boundaries"
    VERBATIM)
  add_custom_target(bingo_module_check ALL DEPENDS ${stamp})
  foreach(m IN LISTS mods)
    add_dependencies(bingo_${m} bingo_module_check)
  endforeach()
  set(BINGO_MODULE_RULES "${rules}" PARENT_SCOPE)
endfunction()
