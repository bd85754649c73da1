# Run by CPack on the staged files: strips the program as Debian's dh_strip
# does, its symbols and the sections that a running program never reads.
execute_process(
    COMMAND ${CPACK_KALVEX_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
        ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/kalvex
    COMMAND_ERROR_IS_FATAL ANY)
