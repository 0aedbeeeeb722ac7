# What the user sees of the pictures beyond the behaviour, and the program installed for all users.
vorlix_add_test(tst_empty_box DRAWS)

# Installs this build into a fresh temporary prefix and checks the menu entry, its icon and the
# command in bin/.
add_test(NAME installed_layout
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/installed_layout.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                 ${PROJECT_SOURCE_DIR}/assets/pictures/Logo64.svg)
