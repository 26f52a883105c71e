# Shared build helpers of the set.

# set_add_tests(<target-prefix> <link libs...>): one Qt Test executable per tst_*.cpp in
# the calling folder's tests/ directory, each registered with CTest and run offscreen.
# A test of real processes (it includes the test desktop) takes one slot of the resource
# "desktops", so that a parallel run with scripts/test's resource file starts only as
# many X servers, window managers and programs at once as the machine carries.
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
      SET_STAGE_DIR="${SET_STAGE_DIR}"
      SET_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    file(READ "${src}" test_text)
    if(test_text MATCHES "#include \"(desktop|instancerun|desktopfixture)\\.h\"")
      set_tests_properties(${target} PROPERTIES RESOURCE_GROUPS "desktops:1" LABELS desktop)
    endif()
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

# set_scramble_file(<target> <program-id> <plain source> <output path>
#                   SECTION <section> FILEID <file kind> [VALIDATION <text> | VALIDATION_HEX <hex>])
# Makes a scrambled data file at build time, before <target> is built. The plain source
# holds only the program's own sections, never the header: the scrambler puts the
# header section <section> of <program-id> (raybench, arrowlab or orbitary: its AppID,
# AppName, AppVersion, AppAuthor, AppDisclaimer, the file kind and the validation text)
# in front of the source's bytes, scrambles the whole and checks that the result
# validates. The validation text is the one the program expects in files of that kind
# (frame::ExpectedValidation: AppValidation, or orbitary's planetary-data text) unless given; bytes
# above 127 are best given as VALIDATION_HEX.
function(set_scramble_file target program source output)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "SECTION;FILEID;VALIDATION;VALIDATION_HEX" "")
  if(NOT DEFINED arg_SECTION OR NOT DEFINED arg_FILEID)
    message(FATAL_ERROR "set_scramble_file(${output}): SECTION and FILEID are required")
  endif()
  set(validation)
  if(DEFINED arg_VALIDATION)
    list(APPEND validation --validation "${arg_VALIDATION}")
  endif()
  if(DEFINED arg_VALIDATION_HEX)
    list(APPEND validation --validation-hex "${arg_VALIDATION_HEX}")
  endif()
  get_filename_component(out_dir "${output}" DIRECTORY)
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
    COMMAND scrambler build ${program} "${source}" "${output}"
            --section "${arg_SECTION}" --fileid "${arg_FILEID}" ${validation}
    DEPENDS "${source}" scrambler
    COMMENT "Scrambling ${output}"
    VERBATIM)
  file(RELATIVE_PATH rel "${CMAKE_BINARY_DIR}" "${output}")
  string(MAKE_C_IDENTIFIER "scramble_${rel}" tname)
  add_custom_target(${tname} ALL DEPENDS "${output}")
  add_dependencies(${target} ${tname})
endfunction()

# set_stage_scrambled(<target> <program-id> <plain source> <destination relative to the
#                     stage folder> <program-folder-name> SECTION <section> FILEID <file kind>
#                     [VALIDATION <text> | VALIDATION_HEX <hex>])
# The scrambled form of a plain source under content/ in a program's stage folder, for
# example TUTORIAL/TUTORIAL.DAT of arrowlab; see set_scramble_file for the header.
function(set_stage_scrambled target program source dest folder)
  set_scramble_file(${target} ${program} "${source}" "${SET_STAGE_DIR}/${folder}/${dest}" ${ARGN})
endfunction()
