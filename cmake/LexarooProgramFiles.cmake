# lexaroo_generated_file(TARGET
#     TOOL tool sources...  SOURCE readable-source  FILE name  COMMENT text)
# A program-folder file built from a readable source by a small host tool
# (which also checks the source): the tool, the command that runs it into
# LEXAROO_PROGRAM_DIR/<name>, the target TARGET that builds the file with
# everything, and its installation beside the executable. The tool sees the
# including directory's core/ headers.
function(lexaroo_generated_file target)
  cmake_parse_arguments(ARG "" "SOURCE;FILE;COMMENT" "TOOL" ${ARGN})
  list(POP_FRONT ARG_TOOL tool)
  add_executable(${tool} ${ARG_TOOL})
  target_include_directories(${tool} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core)
  set_target_properties(${tool} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  set(out ${LEXAROO_PROGRAM_DIR}/${ARG_FILE})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${tool} ${ARG_SOURCE} ${out}
    DEPENDS ${tool} ${ARG_SOURCE}
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION lib/lexaroo)
endfunction()
