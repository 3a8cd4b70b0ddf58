# The three kinds of target. Each takes all the sources below its folder.

# Every target compiles with the same options and shares one precompiled header.
function(tamsenvue_apply_options target)
  target_link_libraries(${target} PRIVATE options)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Links resources/<script>.rc into every program that uses the target. The linker would drop it from an archive.
function(tamsenvue_add_resources target script)
  set(source ${PROJECT_SOURCE_DIR}/resources/${script}.rc)
  if(NOT EXISTS ${source})
    return()
  endif()
  get_filename_component(folder ${source} DIRECTORY)
  file(GLOB_RECURSE embedded CONFIGURE_DEPENDS ${folder}/*)
  add_library(${target}_resources OBJECT ${source})
  target_include_directories(${target}_resources PRIVATE ${folder})
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${embedded}")
  target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_resources>)
  add_dependencies(${target} ${target}_resources)
endfunction()

# tamsenvue_library(<folder> <libraries below it>...)
function(tamsenvue_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/WinMain\\.cpp$")
  add_library(${name} STATIC ${sources})
  tamsenvue_apply_options(${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
  tamsenvue_add_resources(${name} ${name}/${name})
endfunction()

# tamsenvue_program(<name> <folder> <libraries>...): a console program for developers.
function(tamsenvue_program name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_executable(${name} ${sources})
  tamsenvue_apply_options(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# tamsenvue_tests(<folder below tests> <libraries>...): one GoogleTest program. Tests are not optimised, which halves
# the build; the libraries under test are.
function(tamsenvue_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  # tests/fuzz/native builds for this machine, on its own.
  list(FILTER sources EXCLUDE REGEX "/tests/[^/]+/native/")
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE test_options test_common ${ARGN})
  target_precompile_headers(${name}_tests REUSE_FROM test_precompiled)
  add_dependencies(tests ${name}_tests)
endfunction()
