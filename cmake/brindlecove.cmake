# What every target of ours shares, kept to our own code.

# The warnings we hold our code to. Our targets get them through brindlecove-game, which they
# all use, or by linking this themselves; code of others built beside ours never sees them.
add_library(brindlecove-warnings INTERFACE)
target_compile_options(brindlecove-warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    $<$<BOOL:${BRINDLECOVE_WERROR}>:-Werror>)

# Lets the users of `target` include the headers of one folder of the source tree by the path
# they are written with ("game/state.hpp", "tests/window/support.hpp"), and nothing beside it: the
# repository's root is on no include path, so a header is reached only through the target that
# owns it. The folder is linked into an include root of the target's own in the build tree.
function(brindlecove_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
