# The browser build of the host: the page backend in place of SDL, a stored-deflate stand-in
# for zlib, and the link settings every program on this host needs.
target_sources(host PRIVATE web/web_backend.cpp)
# png.cpp finds the stand-in's zlib.h here.
target_include_directories(host PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/web/zlib)

set(WEB_HOST_JS ${CMAKE_CURRENT_SOURCE_DIR}/web/web_host.js)
target_link_options(host INTERFACE
    # Blocking waits return to the browser and resume later.
    -sASYNCIFY
    -sASYNCIFY_STACK_SIZE=131072
    "SHELL:-sASYNCIFY_IMPORTS=['web_wait_for_input']"
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -lidbfs.js
    "SHELL:--pre-js ${WEB_HOST_JS}"
    # The shipped data files; the page copies them into the persistent drive.
    "SHELL:--preload-file ${VELKO_DRIVE}@/shipped"
)
set_property(TARGET host APPEND PROPERTY INTERFACE_LINK_DEPENDS ${WEB_HOST_JS})
