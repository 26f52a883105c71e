# Shared build helpers of the set.

# set_add_tests(<target-prefix> <link libs...>): one Qt Test executable per tst_*.cpp in
# the calling folder's tests/ directory, each registered with CTest and run offscreen.
function(set_add_tests prefix)
  file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp")
  foreach(src IN LISTS test_sources)
    get_filename_component(stem "${src}" NAME_WE)
    set(target "${prefix}_${stem}")
    add_executable(${target} "${src}")
    target_link_libraries(${target} PRIVATE ${ARGN} Qt6::Test)
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/tests")
    target_compile_definitions(${target} PRIVATE
      TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
      SET_STAGE_DIR="${SET_STAGE_DIR}")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()

# set_stage_program(<target> <program-folder-name>): the executable goes into its stage folder.
function(set_stage_program target folder)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${SET_STAGE_DIR}/${folder}"
    OUTPUT_NAME "${folder}")
endfunction()

# set_stage_file(<target> <source> <destination relative to the stage folder> <folder>):
# copies a plain file into a program's stage folder whenever it changes.
function(set_stage_file target source dest folder)
  set(out "${SET_STAGE_DIR}/${folder}/${dest}")
  get_filename_component(stem "${dest}" NAME)
  string(MAKE_C_IDENTIFIER "${folder}_${dest}" tname)
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${out}"
    DEPENDS "${source}" VERBATIM)
  add_custom_target(stage_${tname} ALL DEPENDS "${out}")
  add_dependencies(${target} stage_${tname})
endfunction()
