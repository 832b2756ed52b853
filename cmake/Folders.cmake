# Every source folder is one target. No target has the source root on its include path: each gets a
# directory that holds only a link to its own headers, so an include of a folder that it does not
# link fails to compile.

# Lets `target`, and whoever links it, include `directory` as "<name>/...".
function(zvt_expose target scope directory name)
    set(root ${PROJECT_BINARY_DIR}/folders/${target})
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${directory} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# Makes the current folder a library.
#   SHARED  holds state of the whole process, and so is never unloaded
#   STATIC  or OBJECT: goes into the module that links it, with its symbols hidden
function(zvt_folder target type)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(${target} ${type} ${sources})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    zvt_expose(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${name})
    if(type STREQUAL SHARED)
        target_link_options(${target} PRIVATE LINKER:-z,nodelete)
    else()
        set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    endif()
endfunction()
