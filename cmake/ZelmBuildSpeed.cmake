# How the build keeps its cost down: unity batches, precompiled headers and a
# faster linker where the machine has one. Each can be switched off for a
# contributor who wants to see a compile error in its own file.

option(ZELM_UNITY_BUILD "Compile the sources of each target in unity batches" ON)
option(ZELM_PCH "Precompile the Qt, standard and test-framework headers" ON)
set(ZELM_UNITY_BATCH_SIZE 12 CACHE STRING "Source files per unity batch")
# Test files share far more (the test framework's and Qt's templates, the
# fixtures, their debug information) than the library's, so fewer, larger
# batches save most there: two batches of 12 mfx tests cost about 45% more
# than one of 24.
set(ZELM_TEST_UNITY_BATCH_SIZE 32 CACHE STRING "Test source files per unity batch")

if(ZELM_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ZELM_UNITY_BATCH_SIZE})
    # GCC takes a source file included into a batch for a header, and then
    # warns about every fixture whose member has a file-local type; compiled
    # alone the same file gives no warning.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

# A program's moc step waits only for its own sources, not for the libraries
# it links: none of them generates a header, so the test programs compile
# while the library still does.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# mold, then lld, then the compiler's default linker.
include(CheckLinkerFlag)
foreach(linker mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" ZELM_LINKER_${linker})
    if(ZELM_LINKER_${linker})
        add_link_options(-fuse-ld=${linker})
        message(STATUS "Linking with ${linker}")
        break()
    endif()
endforeach()

# The headers nearly every unit includes. Project headers stay out: they change
# too often to be worth a rebuilt header for every edit.
set(ZELM_PCH_HEADERS
    <algorithm> <array> <cmath> <functional> <limits> <memory> <optional>
    <string> <utility> <vector>
    <QtGlobal> <QObject> <QString> <QStringList> <QByteArray> <QList> <QHash>
    <QSet> <QPointer> <QTimer> <QEvent> <QCoreApplication> <QFile> <QDir>
    <QElapsedTimer> <QLocale>
    <QColor> <QImage> <QPixmap> <QPainter> <QPainterPath> <QMouseEvent>
    <QGuiApplication> <QClipboard>
    <QWidget> <QApplication> <QMainWindow> <QLabel> <QLineEdit> <QPushButton>
    <QCheckBox> <QComboBox> <QGroupBox> <QAction> <QToolButton> <QMenu>
    <QRadioButton> <QSlider> <QScrollBar> <QHeaderView> <QStackedWidget>
    <QTabWidget>)

# Gives a target the precompiled headers of another with the same flags, or
# its own list when it has none to borrow.
function(zelm_precompile_headers target)
    if(NOT ZELM_PCH)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE_FROM" "HEADERS")
    if(arg_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${ZELM_PCH_HEADERS} ${arg_HEADERS})
    endif()
    # The moc collection includes what it needs; with the headers forced in,
    # even an empty one compiled for seconds into a large object.
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
