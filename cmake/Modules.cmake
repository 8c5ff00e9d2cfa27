# Warnings belong to each of our own targets, so a library we link never sees them. -Werror is
# on in the presets that build and test (release, debug, asan) and off by default, so a first
# build with a newer compiler than ours still finishes.
function(lt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Woverloaded-virtual)
  if(LT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# lt_module(NAME DIR... [EXCLUDE file...] DEPS target...)
# One library per layer, made of every source under its folders, so adding a
# file needs no edit here.
function(lt_module name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(skip IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${skip}$")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    lt_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
