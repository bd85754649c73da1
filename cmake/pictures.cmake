# Builds pictures from resources/ into a target, each under
# :<prefix>/<its path inside resources/>:
#     kalvex_add_pictures(target name prefix file...)
# They are kept as they are: unpacking these few small pictures at start-up
# would load a decompressor and its buffers for them alone.
function(kalvex_add_pictures target name prefix)
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/resources/" OUTPUT_VARIABLE files)
    qt_add_resources(${target} ${name}
        PREFIX ${prefix}
        OPTIONS --no-compress
        BASE "${PROJECT_SOURCE_DIR}/resources"
        FILES ${files}
    )
endfunction()
