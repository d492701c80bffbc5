# cmake -P CheckOrder.cmake: a layer that depends on one declared above it (or on none at all) is
# refused where the layers are declared.
cmake_minimum_required(VERSION 3.25)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../../../cmake)
include(KdtLayers)
kdt_layer(reports DEPENDS subscriptions)
message(STATUS "reports/ may use: ${KDT_USES_reports}")
kdt_layer(clients/export DEPENDS reports/store)
