# What the layer check needs of each library, shared by the program's build and the check's own
# test project, so that the test proves what the real build does.

# layer_check_files(DIR LAYER ALLOW layer... LIBS target... FORBID pattern...): writes, for
# check-layers.sh, LAYER's sources, the include folders of the libraries it is built with, the
# compile definitions it is built with (its own and those its libraries hand down, so that an
# include behind an #ifdef is seen as the compiler sees it), its object files (for the calls
# between folders), the layers whose headers it may include and the folders it must never reach.
function(layer_check_files dir layer)
  cmake_parse_arguments(L "" "" "ALLOW;LIBS;FORBID" ${ARGN})
  get_target_property(sources ${layer} SOURCES)
  list(JOIN sources "\n" sources)
  get_target_property(source_dir ${layer} SOURCE_DIR)
  set(includes "${source_dir}")
  foreach(lib ${L_LIBS})
    string(APPEND includes "\n$<JOIN:$<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>,\n>")
  endforeach()
  list(JOIN L_ALLOW " " allow)
  list(JOIN L_FORBID " " forbid)
  file(GENERATE OUTPUT ${dir}/${layer}.sources CONTENT "${sources}\n")
  file(GENERATE OUTPUT ${dir}/${layer}.includes CONTENT "${includes}\n")
  file(GENERATE OUTPUT ${dir}/${layer}.defines
       CONTENT "$<JOIN:$<TARGET_PROPERTY:${layer},COMPILE_DEFINITIONS>,\n>\n")
  file(GENERATE OUTPUT ${dir}/${layer}.objects
       CONTENT "$<JOIN:$<TARGET_OBJECTS:${layer}>,\n>\n")
  file(GENERATE OUTPUT ${dir}/${layer}.allow CONTENT "${allow}\n")
  file(GENERATE OUTPUT ${dir}/${layer}.forbid CONTENT "${forbid}\n")
endfunction()

# link_alone(LAYER BELOW layer... LIBS target...): LAYER's objects linked on their own into a
# shared library that must resolve every symbol from the layers below it (each linked alone in
# turn) and the libraries it is built with. A call into a higher layer, declared by hand instead
# of through its header, compiles but fails here.
function(link_alone layer)
  cmake_parse_arguments(L "" "" "BELOW;LIBS" ${ARGN})
  list(TRANSFORM L_BELOW APPEND _alone)
  add_library(${layer}_alone SHARED $<TARGET_OBJECTS:${layer}>)
  target_link_libraries(${layer}_alone PRIVATE ${L_BELOW} ${L_LIBS})
  target_link_options(${layer}_alone PRIVATE LINKER:--no-undefined)
endfunction()
