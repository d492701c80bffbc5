# The layers of the source tree, bottom to top: each is declared once here with the layers it
# builds on (DEPENDS, each declared before it), its own Qt modules (QT) and the libraries from
# outside Qt and the tree it links (SYSTEM). A folder may use the layers it depends on and what
# they may use, and nothing above or beside it; the Qt modules it may use are its own and those of
# the layers it may use. Its library (kdt_add_library, cmake/KdtSubsystem.cmake) links what its
# layer depends on: a dependency is written here and nowhere else. A layer may be a folder inside
# another one (clients/store): its files belong to it, not to the folder around it. The build
# refuses a library or program that links outside its layer (kdt_check_layers), and the test
# tst_layers a file that includes a header from outside it (cmake/CheckLayers.cmake).

# kdt_layer(FOLDER [DEPENDS layer ...] [QT module ...] [SYSTEM library ...])
# Sets KDT_DEPENDS_<FOLDER>, KDT_USES_<FOLDER> (the layers it depends on and everything they may
# use), KDT_QT_<FOLDER>, KDT_SYSTEM_LIBS_<FOLDER>, and adds FOLDER to KDT_LAYERED_FOLDERS.
macro(kdt_layer FOLDER)
  cmake_parse_arguments(KDT_LAYER "" "" "DEPENDS;QT;SYSTEM" ${ARGN})
  set(KDT_DEPENDS_${FOLDER} ${KDT_LAYER_DEPENDS})
  set(KDT_USES_${FOLDER} "")
  foreach(kdt_layer_used ${KDT_LAYER_DEPENDS})
    if(NOT kdt_layer_used IN_LIST KDT_LAYERED_FOLDERS)
      message(FATAL_ERROR "${FOLDER}/ depends on ${kdt_layer_used}/, which is no layer below it; "
                          "declare the layers bottom to top")
    endif()
    list(APPEND KDT_USES_${FOLDER} ${kdt_layer_used} ${KDT_USES_${kdt_layer_used}})
  endforeach()
  list(REMOVE_DUPLICATES KDT_USES_${FOLDER})
  set(KDT_QT_${FOLDER} ${KDT_LAYER_QT})
  set(KDT_SYSTEM_LIBS_${FOLDER} ${KDT_LAYER_SYSTEM})
  list(APPEND KDT_LAYERED_FOLDERS ${FOLDER})
endmacro()

set(KDT_LAYERED_FOLDERS "")
# Platform is what Qt adds to every target of its own making (resources).
kdt_layer(core QT Core Sql Platform)
# The backup of a database and its restore, for kdt-db, which alone links it.
kdt_layer(backup DEPENDS core SYSTEM SQLite::SQLite3 PostgreSQL::PostgreSQL)

# The stores (*/store) hold the data of a subsystem without any screen: they use core and other
# stores alone, so that a program without windows can link them.
kdt_layer(clients/store DEPENDS core)
kdt_layer(transponders/store DEPENDS core)
kdt_layer(accounts/store DEPENDS clients/store)
kdt_layer(pigeons/store DEPENDS clients/store accounts/store transponders/store)
kdt_layer(subscribing/store DEPENDS clients/store accounts/store transponders/store pigeons/store)
# Race results: reading a results file and storing it in the race tables.
kdt_layer(results/store DEPENDS core)

# documents/ draws the printed documents on any paged device, with Qt Gui and no screen either.
kdt_layer(documents DEPENDS core QT Gui SYSTEM PkgConfig::QRENCODE)
kdt_layer(serial DEPENDS core QT SerialPort)
# Documents reach the printers through libcups, which tells what became of each job (README);
# ui/PrintQueue loads it at the first print, so only its headers are used at build time.
kdt_layer(ui DEPENDS serial documents QT Gui Widgets PrintSupport)

kdt_layer(clients DEPENDS ui clients/store)
kdt_layer(transponders DEPENDS ui transponders/store)
kdt_layer(accounts DEPENDS clients accounts/store)
kdt_layer(pigeons DEPENDS accounts transponders pigeons/store)
# The race-results import of the desk.
kdt_layer(results DEPENDS ui results/store)
# The programs, on top: every library, but not one another.
kdt_layer(subscriptions DEPENDS pigeons results)
kdt_layer(subscribing DEPENDS pigeons subscribing/store)
kdt_layer(loftsync DEPENDS pigeons)
# The fanciers' pages: the subsystems' stores and the document drawing, never a screen.
kdt_layer(portal DEPENDS documents pigeons/store results/store QT Gui Network SYSTEM SQLite::SQLite3)
kdt_layer(tools DEPENDS serial backup results/store)

# The Qt modules a folder may link: its own and those of the folders below it that it uses.
function(kdt_allowed_qt FOLDER OUT)
  set(modules ${KDT_QT_${FOLDER}})
  foreach(used ${KDT_USES_${FOLDER}})
    list(APPEND modules ${KDT_QT_${used}})
  endforeach()
  list(REMOVE_DUPLICATES modules)
  set(${OUT} ${modules} PARENT_SCOPE)
endfunction()

# The layer a path of the tree (relative to its top: "clients/store/ClientStore.h", "clients")
# belongs to: the longest layered folder that holds it; empty when none does.
function(kdt_layer_of PATH OUT)
  set(layer "")
  foreach(folder ${KDT_LAYERED_FOLDERS})
    string(LENGTH "${folder}" length)
    string(LENGTH "${layer}" best)
    if((PATH STREQUAL folder OR PATH MATCHES "^${folder}/") AND length GREATER best)
      set(layer ${folder})
    endif()
  endforeach()
  set(${OUT} ${layer} PARENT_SCOPE)
endfunction()
