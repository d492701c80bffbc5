# kdt_add_library(NAME LAYER folder [SOURCES a.cpp ...]): the library of a layer of
# cmake/KdtLayers.cmake, made of the files given or else of every .cpp/.h/.ui/.qrc file of its
# folder. It links the libraries of the layers its layer depends on, its layer's Qt modules and
# system libraries: what it may use is declared there alone. The library of a layer it depends
# on must be added before it. A folder without sources yet gives an interface library.
function(kdt_add_library NAME)
  cmake_parse_arguments(L "" "LAYER" "SOURCES" ${ARGN})
  if(NOT L_LAYER OR NOT L_LAYER IN_LIST KDT_LAYERED_FOLDERS)
    message(FATAL_ERROR "${NAME}: LAYER ${L_LAYER} is no layer of cmake/KdtLayers.cmake")
  endif()
  set(links ${KDT_SYSTEM_LIBS_${L_LAYER}})
  foreach(module ${KDT_QT_${L_LAYER}})
    if(NOT module STREQUAL "Platform")
      list(APPEND links Qt6::${module})
    endif()
  endforeach()
  foreach(used ${KDT_DEPENDS_${L_LAYER}})
    get_property(library GLOBAL PROPERTY KDT_LIBRARY_${used})
    if(NOT library)
      message(FATAL_ERROR "${NAME} (${L_LAYER}/) depends on ${used}/, whose library is not added "
                          "yet: add the folder of ${used}/ before ${L_LAYER}/")
    endif()
    list(APPEND links ${library})
  endforeach()
  set_property(GLOBAL PROPERTY KDT_LIBRARY_${L_LAYER} ${NAME})

  set(sources ${L_SOURCES})
  if(NOT sources)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB others CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    if(sources)
      list(APPEND sources ${others})
    endif()
  endif()
  if(sources)
    add_library(${NAME} STATIC ${sources})
    target_link_libraries(${NAME} PUBLIC ${links})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  else()
    add_library(${NAME} INTERFACE)
    target_link_libraries(${NAME} INTERFACE ${links})
  endif()
endfunction()
