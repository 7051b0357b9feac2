# Parsing the same standard library, Qt and GoogleTest headers again took most
# of the compile time of a typical source here. Every library and every test
# program therefore reuses one of four precompiled headers, chosen by how it is
# built:
#   SuitePrecompiledHeader        libraries (the build's flags)
#   SuiteQtPrecompiledHeader      libraries that compile against Qt Widgets
#   TestPrecompiledHeader         test programs (the test program flags)
#   TestQtPrecompiledHeader       test programs that compile against Qt Widgets
# A precompiled header fits only code compiled with the same flags and with
# the same definitions of the macros it was made with, hence the four: the Qt
# ones carry Qt's definitions, which only code compiled against Qt Widgets has.
# A library compiled with OpenMP makes its own from the standard headers:
# OpenMP's macro fits none of the four. Programs, benchmarks and fuzzers
# (position-independent executables) compile without.
# suite_reuse_precompiled_headers() hands the headers out once every target
# exists.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

set(_suite_standard_headers
    <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <exception> <filesystem>
    <fstream> <functional> <limits> <map> <memory> <mutex> <optional> <ostream> <set>
    <span> <sstream> <stdexcept> <string> <string_view> <utility> <vector>)
set(_suite_qt_headers
    <QAbstractTableModel> <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QGridLayout> <QHBoxLayout> <QHeaderView> <QImage> <QLabel>
    <QLineEdit> <QMenu> <QMessageBox> <QMouseEvent> <QPainter> <QPushButton> <QStyle>
    <QTableView> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)

function(_suite_add_precompiled_header name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES;OPTIONS" ${ARGN})
  add_library(${name} OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/PrecompiledHeader.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

_suite_add_precompiled_header(SuitePrecompiledHeader HEADERS ${_suite_standard_headers})
_suite_add_precompiled_header(SuiteQtPrecompiledHeader
  HEADERS ${_suite_standard_headers} ${_suite_qt_headers}
  LIBRARIES Qt6::Widgets)
if(SUITE_BUILD_TESTS)
  set(_suite_test_headers ${_suite_standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
  _suite_add_precompiled_header(TestPrecompiledHeader
    HEADERS ${_suite_test_headers}
    LIBRARIES GTest::gtest GTest::gmock
    OPTIONS ${SUITE_TEST_PROGRAM_FLAGS})
  _suite_add_precompiled_header(TestQtPrecompiledHeader
    HEADERS ${_suite_test_headers} ${_suite_qt_headers}
    LIBRARIES GTest::gtest GTest::gmock Qt6::Widgets
    OPTIONS ${SUITE_TEST_PROGRAM_FLAGS})
endif()

# Sets <out> to whether a target linking <item> compiles with Qt Widgets'
# definitions: <item> is Qt6::Widgets, or passes it on in its usage
# requirements (link-only items pass on no definitions).
function(_suite_passes_on_widgets item out)
  if(item STREQUAL "Qt6::Widgets")
    set(${out} ON PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET ${item})
    set(${out} OFF PARENT_SCOPE)
    return()
  endif()
  get_property(known GLOBAL PROPERTY _suite_widgets_${item} SET)
  if(NOT known)
    set(passes OFF)
    get_target_property(linked ${item} INTERFACE_LINK_LIBRARIES)
    foreach(next IN LISTS linked)
      _suite_passes_on_widgets("${next}" passes)
      if(passes)
        break()
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY _suite_widgets_${item} ${passes})
  endif()
  get_property(passes GLOBAL PROPERTY _suite_widgets_${item})
  set(${out} ${passes} PARENT_SCOPE)
endfunction()

function(_suite_compiles_with_widgets target out)
  get_target_property(linked ${target} LINK_LIBRARIES)
  foreach(item IN LISTS linked)
    _suite_passes_on_widgets("${item}" passes)
    if(passes)
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

function(_suite_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _suite_targets_below(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The precompiled header a target reuses, or nothing for a target that
# compiles none of our C++ or is an executable other than a test program.
# Code built with the test program flags is marked SUITE_TEST_CODE
# (suite_use_test_program_flags).
function(_suite_precompiled_header_of target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  get_target_property(test_code ${target} SUITE_TEST_CODE)
  if(target MATCHES "PrecompiledHeader$" OR NOT type MATCHES "LIBRARY$|EXECUTABLE"
     OR type STREQUAL "INTERFACE_LIBRARY" OR (type STREQUAL "EXECUTABLE" AND NOT test_code))
    return()
  endif()
  _suite_compiles_with_widgets(${target} widgets)
  set(qt "")
  if(widgets)
    set(qt Qt)
  endif()
  if(test_code)
    set(${out} Test${qt}PrecompiledHeader PARENT_SCOPE)
  else()
    set(${out} Suite${qt}PrecompiledHeader PARENT_SCOPE)
  endif()
endfunction()

function(suite_reuse_precompiled_headers)
  _suite_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    _suite_precompiled_header_of(${target} header)
    get_target_property(linked ${target} LINK_LIBRARIES)
    if(header AND "OpenMP::OpenMP_CXX" IN_LIST linked)
      target_precompile_headers(${target} PRIVATE ${_suite_standard_headers})
    elseif(header)
      target_precompile_headers(${target} REUSE_FROM ${header})
    endif()
  endforeach()
endfunction()
