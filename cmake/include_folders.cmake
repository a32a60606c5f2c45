# Each part of the sources (pricing/, settings/, ui/, ...) is included as "part/file.h" through
# an include folder of its own in the build tree, which holds nothing but a link to the part:
#   <build>/include/pricing/pricing -> <source>/pricing
# A target given that folder finds "pricing/bid.h" and nothing of any other part, so a part
# sees only itself and what it links: an include of another part fails to compile.

# bidquill_include_folder(<target> <PUBLIC|PRIVATE|INTERFACE> <part>...)
function(bidquill_include_folder target scope)
    foreach(part IN LISTS ARGN)
        bidquill_part_folder(folder ${part})
        target_include_directories(${target} ${scope} ${folder})
    endforeach()
endfunction()

# bidquill_part_folder(<variable> <part>): sets <variable> to the part's include folder,
# making it (and its link) when it is not there yet.
function(bidquill_part_folder variable part)
    set(source ${BIDQUILL_SOURCE_ROOT}/${part})
    set(folder ${CMAKE_BINARY_DIR}/include/${part})
    if(NOT IS_DIRECTORY ${source})
        message(FATAL_ERROR "bidquill_part_folder: no part ${part} (${source})")
    endif()
    file(MAKE_DIRECTORY ${folder})
    # Made again at every configure: the link stays right when the sources move.
    file(CREATE_LINK ${source} ${folder}/${part} RESULT failed SYMBOLIC)
    if(failed)
        message(FATAL_ERROR "cannot link ${folder}/${part} to ${source}: ${failed}")
    endif()
    set(${variable} ${folder} PARENT_SCOPE)
endfunction()

get_filename_component(BIDQUILL_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
