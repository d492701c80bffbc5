# kdt_add_test(NAME SOURCES a.cpp b.cpp LIBS kdtui ... [NO_SCREEN] [LABEL data] [TIMEOUT 120])
# One QtTest executable registered with ctest. Every test runs with a private runtime folder and
# per-user settings of its own, so no test touches the user's settings. A screen test runs on the
# offscreen platform; a NO_SCREEN test links no widgets and starts no window system.
function(kdt_add_test NAME)
  cmake_parse_arguments(T "NO_SCREEN" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  add_executable(${NAME} ${T_SOURCES})
  if(T_NO_SCREEN)
    target_link_libraries(${NAME} PRIVATE kdttestenv Qt6::Test ${T_LIBS})
    set(environment "KDT_TOOLS_DIR=${CMAKE_BINARY_DIR}/bin")
  else()
    target_link_libraries(${NAME} PRIVATE kdttestsupport Qt6::Test ${T_LIBS})
    set(environment "QT_QPA_PLATFORM=offscreen;KDT_TOOLS_DIR=${CMAKE_BINARY_DIR}/bin")
  endif()
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES
    LABELS "${T_LABEL}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${environment}")
endfunction()
