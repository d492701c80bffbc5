# The layers of the source tree, bottom to top. A folder may use the folders listed for it and
# nothing above or beside it; the Qt modules it may use are its own and those of the folders it
# may use. A layer may be a folder inside another one (clients/store): its files belong to it,
# not to the folder around it. The build refuses a library or program that links outside its
# layer (kdt_check_layers), and the test tst_layers a file that includes a header from outside it
# (cmake/CheckLayers.cmake).
#
# The stores (*/store) hold the data of a subsystem without any screen: they use core alone, so
# that a program without windows can link them. documents/ draws the printed documents on any
# paged device, with Qt Gui and no screen either.
set(KDT_LAYERED_FOLDERS core documents serial ui
    clients/store transponders/store accounts/store pigeons/store subscribing/store
    results/store clients transponders accounts pigeons results subscriptions subscribing loftsync
    portal tools)

set(KDT_USES_core "")
set(KDT_USES_documents core)
set(KDT_USES_serial core)
set(KDT_USES_ui core serial documents)

set(KDT_USES_clients/store core)
set(KDT_USES_transponders/store core)
set(KDT_USES_accounts/store core clients/store)
set(KDT_USES_pigeons/store core clients/store accounts/store transponders/store)
set(KDT_USES_subscribing/store core clients/store accounts/store transponders/store pigeons/store)
set(KDT_USES_results/store core)

set(KDT_STORES clients/store transponders/store accounts/store pigeons/store results/store)
set(KDT_USES_clients core serial ui documents clients/store)
set(KDT_USES_transponders core serial ui documents transponders/store)
set(KDT_USES_accounts core serial ui documents clients clients/store accounts/store)
set(KDT_USES_pigeons core serial ui documents clients accounts transponders ${KDT_STORES})
# The race-results import of the desk.
set(KDT_USES_results core serial ui documents results/store)
# The programs, on top: every library, but not one another.
set(KDT_USES_subscriptions core serial ui documents clients transponders accounts pigeons
    results ${KDT_STORES})
set(KDT_USES_subscribing core serial ui documents clients transponders accounts pigeons
    ${KDT_STORES} subscribing/store)
set(KDT_USES_loftsync core serial ui documents clients transponders accounts pigeons
    ${KDT_STORES})
set(KDT_USES_tools core serial results/store)
# The fanciers' pages: the subsystems' stores and the document drawing, never a screen.
set(KDT_USES_portal core documents ${KDT_STORES})

# Libraries from outside Qt and the tree that a folder may link.
set(KDT_SYSTEM_LIBS_documents PkgConfig::QRENCODE)

# Platform is what Qt adds to every target of its own making (resources).
set(KDT_QT_core Core Sql Platform)
set(KDT_QT_documents Gui)
set(KDT_QT_serial SerialPort)
set(KDT_QT_ui Gui Widgets PrintSupport)
set(KDT_QT_portal Gui HttpServer Network)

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
