# kdt_add_translations(TARGET): compiles every i18n/kdt_<code>.ts with lrelease (Debian's
# qt6-l10n-tools) and puts the catalogues, with the list of languages i18n/languages.txt, into
# the target's resources under :/i18n. A new .ts file is picked up at the next build.
# (Qt's own qt_add_lrelease comes with the development files of Qt Linguist, which pull in
# Designer, Assistant and libclang; lrelease itself is all the build needs.)
function(kdt_add_translations TARGET)
  find_program(KDT_LRELEASE NAMES lrelease lrelease-qt6
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/i18n/kdt_*.ts)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  file(MAKE_DIRECTORY ${qm_dir})
  set(qm_files)
  foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${qm_dir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${KDT_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the translations ${name}.ts"
      VERBATIM)
    set_source_files_properties(${qm} PROPERTIES GENERATED TRUE)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${TARGET} "kdt_translations" PREFIX "/i18n" BASE ${qm_dir} FILES ${qm_files})
  qt_add_resources(${TARGET} "kdt_languages" PREFIX "/i18n" BASE ${CMAKE_SOURCE_DIR}/i18n
    FILES ${CMAKE_SOURCE_DIR}/i18n/languages.txt)
endfunction()
