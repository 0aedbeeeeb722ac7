# The behaviour of the main window: input switches, states, system switch, buttons, Info menu.
vorlix_add_test(tst_input_switches DRAWS)
vorlix_add_test(tst_state_lookup)
vorlix_add_test(tst_system_switch)
vorlix_add_test(tst_buttons DRAWS)
vorlix_add_test(tst_info_menu)
vorlix_add_test(tst_draws)
vorlix_add_test(tst_missing_sound)
