# Generated declarations: every X.vxd becomes X.vxd.h and X.vxd.cpp under
# ${VX_GENERE}, at the same relative path, included as "<dir>/X.vxd.h".
set(VX_GENERE ${PROJECT_BINARY_DIR}/genere)
set(VX_VXDECL ${PROJECT_SOURCE_DIR}/tools/vxdecl/vxdecl.py)

# vx_declarations(<target> <files.vxd...>): generates the files' C++ and adds
# the sources to the target. The call stubs of the files' interfaces
# (X.vxd.souches.cpp) need the remote-invocation layer: a target at or above
# it compiles them (vx_souches); a library below leaves them to invocation/;
# a program below has no use for them.
function(vx_declarations CIBLE)
  set(_toutes_souches)
  foreach(_vxd ${ARGN})
    file(RELATIVE_PATH _relatif ${PROJECT_SOURCE_DIR} ${_vxd})
    set(_h ${VX_GENERE}/${_relatif}.h)
    set(_cpp ${VX_GENERE}/${_relatif}.cpp)
    set(_souches ${VX_GENERE}/${_relatif}.souches.cpp)
    add_custom_command(
      OUTPUT ${_h} ${_cpp} ${_souches}
      COMMAND Python3::Interpreter ${VX_VXDECL} ${_vxd} ${_h} ${_cpp} --inclusion ${_relatif}.h
              --dependances ${_h}.d --souches ${_souches}
      DEPENDS ${_vxd} ${VX_VXDECL}
      # The declaration files whose generated headers this one includes.
      DEPFILE ${_h}.d
      COMMENT "Declarations ${_relatif}"
      VERBATIM)
    target_sources(${CIBLE} PRIVATE ${_cpp} ${_h})
    list(APPEND _toutes_souches ${_souches})
  endforeach()
  target_include_directories(${CIBLE} PUBLIC ${VX_GENERE})
  get_property(_invocation GLOBAL PROPERTY VX_INVOCATION_DISPONIBLE)
  get_target_property(_genre ${CIBLE} TYPE)
  if(_invocation)
    if(_genre STREQUAL "EXECUTABLE")
      target_sources(${CIBLE} PRIVATE ${_toutes_souches})
      target_link_libraries(${CIBLE} PRIVATE invocation)
    else()
      vx_souches(${CIBLE} ${_toutes_souches})
    endif()
  elseif(NOT _genre STREQUAL "EXECUTABLE")
    set_property(GLOBAL APPEND PROPERTY VX_SOUCHES_DIFFEREES ${_toutes_souches})
  endif()
endfunction()

# vx_souches(<lib> <files.souches.cpp...>): the call stubs register
# themselves when the program starts, so no code refers to them and an
# archive would drop them: they form an object library whose objects every
# program linking <lib> links. Called for a library at or above invocation/,
# and by invocation/ for the stubs the libraries below it left.
function(vx_souches CIBLE)
  if(NOT ARGN)
    return()
  endif()
  add_library(${CIBLE}_souches OBJECT ${ARGN})
  target_include_directories(${CIBLE}_souches PRIVATE ${PROJECT_SOURCE_DIR} ${VX_GENERE})
  # The headers they include (and those generated for them) come first.
  add_dependencies(${CIBLE}_souches ${CIBLE} invocation)
  target_link_libraries(${CIBLE} INTERFACE $<TARGET_OBJECTS:${CIBLE}_souches>)
endfunction()

# vx_subsystem(NAME <lib> LINKS <libs...>)
# One static library per subsystem folder, built from every .cpp and .vxd
# below it except its tests/ and fuzz/ folders and the sub-folders that are
# libraries of their own (a CMakeLists.txt of their own: mail/ecrans/, which
# stands above the window layer while mail/ stands below it).
function(vx_subsystem)
  cmake_parse_arguments(ARG "" "NAME" "LINKS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER _sources EXCLUDE REGEX "/(tests|fuzz)/")
  file(GLOB_RECURSE _declarations CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.vxd)
  list(FILTER _declarations EXCLUDE REGEX "/(tests|fuzz)/")
  file(GLOB_RECURSE _bibliotheques_incluses CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_liste ${_bibliotheques_incluses})
    get_filename_component(_dossier ${_liste} DIRECTORY)
    list(FILTER _sources EXCLUDE REGEX "^${_dossier}/")
    list(FILTER _declarations EXCLUDE REGEX "^${_dossier}/")
  endforeach()
  if(NOT _sources AND NOT _declarations)
    # Headers only, for now.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${PROJECT_SOURCE_DIR} ${VX_GENERE})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${_sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR} ${VX_GENERE})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
  if(_declarations)
    vx_declarations(${ARG_NAME} ${_declarations})
  endif()
endfunction()

# vx_tests(NAME <exe> LINKS <libs...> LABELS <labels...> [QT])
# One GoogleTest binary per subsystem, built from its tests/ folder. Tests
# above the platform layer link vx_test_main (French settings pinned); with
# QT, vx_test_main_qt, which also starts Qt on its offscreen platform, and
# the sources the window layer names in VX_SOURCES_ESSAIS_QT (the
# application's look set before the tests).
function(vx_tests)
  cmake_parse_arguments(ARG "QT" "NAME" "LINKS;LABELS" ${ARGN})
  if(NOT VX_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT _sources)
    return()
  endif()
  if(ARG_QT)
    get_property(_sources_qt GLOBAL PROPERTY VX_SOURCES_ESSAIS_QT)
    foreach(_source ${_sources_qt})
      if(NOT _source IN_LIST _sources)
        list(APPEND _sources ${_source})
      endif()
    endforeach()
  endif()
  add_executable(${ARG_NAME} ${_sources})
  file(GLOB_RECURSE _declarations CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.vxd)
  if(_declarations)
    vx_declarations(${ARG_NAME} ${_declarations})
  endif()
  if(ARG_NAME STREQUAL "platform_tests")
    set(_main GTest::gtest_main)
  elseif(ARG_QT)
    set(_main vx_test_main_qt)
  else()
    set(_main vx_test_main)
  endif()
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} ${_main} GTest::gtest GTest::gmock Threads::Threads)
  gtest_discover_tests(${ARG_NAME}
    PROPERTIES LABELS "${ARG_LABELS}"
    DISCOVERY_TIMEOUT 60)
  # Each label's binaries, so that a preset can build just the tests it runs
  # (target vx_tests_<label>, made at the end of the top-level list).
  foreach(_label ${ARG_LABELS})
    set_property(GLOBAL APPEND PROPERTY VX_TESTS_LABELS ${_label})
    set_property(GLOBAL APPEND PROPERTY VX_TESTS_${_label} ${ARG_NAME})
  endforeach()
endfunction()

# vx_test_label_targets(): one target vx_tests_<label> per label given to
# vx_tests, building every test binary of that label and nothing else.
function(vx_test_label_targets)
  get_property(_labels GLOBAL PROPERTY VX_TESTS_LABELS)
  if(NOT _labels)
    return()
  endif()
  list(REMOVE_DUPLICATES _labels)
  foreach(_label ${_labels})
    get_property(_binaires GLOBAL PROPERTY VX_TESTS_${_label})
    add_custom_target(vx_tests_${_label} DEPENDS ${_binaires})
  endforeach()
endfunction()

# vx_fuzz(LINKS <libs...>)
# One libFuzzer program per .cpp of the subsystem's fuzz/ folder, named
# after the file, with the folder's .vxd declarations; built only with
# VX_BUILD_FUZZ (clang, the fuzz preset), never run by CTest: scripts/test.sh
# runs each one for a bounded time over its seeds in fuzz/corpus/<program>/.
function(vx_fuzz)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  if(NOT VX_BUILD_FUZZ)
    return()
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  file(GLOB _declarations CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.vxd)
  foreach(_source ${_sources})
    get_filename_component(_nom ${_source} NAME_WE)
    add_executable(${_nom} ${_source})
    target_link_libraries(${_nom} PRIVATE ${ARG_LINKS})
    target_link_options(${_nom} PRIVATE -fsanitize=fuzzer)
    if(_declarations)
      vx_declarations(${_nom} ${_declarations})
    endif()
    set_property(GLOBAL APPEND PROPERTY VX_CIBLES_FUZZ ${_nom})
  endforeach()
endfunction()

# vx_ressources(<target> TYPE <type> FICHIERS <files...>)
# Each file becomes a program resource of that type, named after the file
# without its extension: a generated source holds its bytes and registers
# them with the resource registry while the program starts. Give the
# target that is the program (or an object library linked whole): a static
# library would drop the unreferenced registrations.
set(VX_INCORPORER ${PROJECT_SOURCE_DIR}/tools/ressources/incorporer.py)
function(vx_ressources CIBLE)
  cmake_parse_arguments(ARG "" "TYPE" "FICHIERS" ${ARGN})
  foreach(_fichier ${ARG_FICHIERS})
    get_filename_component(_nom ${_fichier} NAME_WE)
    file(RELATIVE_PATH _relatif ${PROJECT_SOURCE_DIR} ${_fichier})
    set(_cpp ${VX_GENERE}/ressources/${_relatif}.cpp)
    add_custom_command(
      OUTPUT ${_cpp}
      COMMAND Python3::Interpreter ${VX_INCORPORER} ${_fichier} ${_cpp} ${ARG_TYPE} ${_nom}
      DEPENDS ${_fichier} ${VX_INCORPORER}
      COMMENT "Resource ${_relatif}"
      VERBATIM)
    target_sources(${CIBLE} PRIVATE ${_cpp})
  endforeach()
endfunction()

# vx_textes_traduisibles(<program> MODULE <file name> DOSSIERS <folders...>)
# The program's translatable texts, from the resource strings declared in
# the sources of the folders (tests and fuzz programs left out), by
# tools/traductions/textes.py: the DRC text becomes the program's resource
# "DRC" (RCDATA), and the French language module is written beside the
# program under the given file name (VX_MODULE_FRANCAIS_<program> holds its
# path).
set(VX_TEXTES ${PROJECT_SOURCE_DIR}/tools/traductions/textes.py)
function(vx_textes_traduisibles CIBLE)
  cmake_parse_arguments(ARG "" "MODULE" "DOSSIERS" ${ARGN})
  set(_sources)
  foreach(_dossier ${ARG_DOSSIERS})
    file(GLOB_RECURSE _trouves CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/${_dossier}/*.h ${PROJECT_SOURCE_DIR}/${_dossier}/*.cpp)
    list(APPEND _sources ${_trouves})
  endforeach()
  list(FILTER _sources EXCLUDE REGEX "/(tests|fuzz)/")
  set(_dossier_genere ${VX_GENERE}/traductions/${CIBLE})
  set(_liste ${_dossier_genere}/sources.txt)
  list(JOIN _sources "\n" _texte_liste)
  # Rewritten only when the list changes.
  file(CONFIGURE OUTPUT ${_liste} CONTENT "${_texte_liste}\n")
  set(_drc ${_dossier_genere}/DRC.txt)
  set(_module ${CMAKE_CURRENT_BINARY_DIR}/${ARG_MODULE})
  set(_version ${PROJECT_SOURCE_DIR}/serialisation/versions/VersionProduit.h)
  add_custom_command(
    OUTPUT ${_drc} ${_module}
    COMMAND Python3::Interpreter ${VX_TEXTES} ${_liste} ${_version} ${_drc} ${_module}
    DEPENDS ${VX_TEXTES} ${_liste} ${_sources} ${_version}
    COMMENT "Translatable texts of ${CIBLE}"
    VERBATIM)
  vx_ressources(${CIBLE} TYPE RCDATA FICHIERS ${_drc})
  add_custom_target(${CIBLE}_module_francais DEPENDS ${_module})
  add_dependencies(${CIBLE} ${CIBLE}_module_francais)
  set(VX_MODULE_FRANCAIS_${CIBLE} ${_module} PARENT_SCOPE)
endfunction()
