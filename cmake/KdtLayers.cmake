# The layers of the source tree, bottom to top. A folder may use the folders listed for it and
# nothing above or beside it; the Qt modules it may use are its own and those of the folders it
# may use. The build refuses a library or program that links outside its layer
# (kdt_check_layers), and the test tst_layers a file that includes a header from outside it
# (cmake/CheckLayers.cmake).
set(KDT_LAYERED_FOLDERS core serial ui clients transponders accounts pigeons
    subscriptions subscribing loftsync portal tools)

set(KDT_USES_core "")
set(KDT_USES_serial core)
set(KDT_USES_ui core serial)
set(KDT_USES_clients core serial ui)
set(KDT_USES_transponders core serial ui)
set(KDT_USES_accounts core serial ui clients)
set(KDT_USES_pigeons core serial ui clients accounts transponders)
# The programs, on top: every library, but not one another.
set(KDT_USES_subscriptions core serial ui clients transponders accounts pigeons)
set(KDT_USES_subscribing core serial ui clients transponders accounts pigeons)
set(KDT_USES_loftsync core serial ui clients transponders accounts pigeons)
set(KDT_USES_tools core serial)
# The fanciers' pages: the subsystems' stores and the document drawing, never a screen.
set(KDT_USES_portal core serial ui clients transponders accounts pigeons)

# Platform is what Qt adds to every target of its own making (resources).
set(KDT_QT_core Core Sql Platform)
set(KDT_QT_serial SerialPort)
set(KDT_QT_ui Gui Widgets PrintSupport)
set(KDT_QT_portal Gui HttpServer Network)

# The Qt modules a folder may link: its own and those of the folders below it that it uses.
function(kdt_allowed_qt FOLDER OUT)
  set(modules ${KDT_QT_${FOLDER}})
  foreach(used ${KDT_USES_${FOLDER}})
    list(APPEND modules ${KDT_QT_${used}})
  endforeach()
  set(${OUT} ${modules} PARENT_SCOPE)
endfunction()
