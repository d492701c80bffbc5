# kdt_add_subsystem(NAME LIBS a b ...): the library of one subsystem folder, made of every
# .cpp/.h/.ui/.qrc file in it. A folder without sources yet gives an interface library.
function(kdt_add_subsystem NAME)
  cmake_parse_arguments(S "" "" "LIBS" ${ARGN})
  file(GLOB SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB OTHERS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(SOURCES)
    add_library(${NAME} STATIC ${SOURCES} ${OTHERS})
    target_link_libraries(${NAME} PUBLIC ${S_LIBS})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  else()
    add_library(${NAME} INTERFACE)
    target_link_libraries(${NAME} INTERFACE ${S_LIBS})
  endif()
endfunction()
