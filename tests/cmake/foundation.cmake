# Start-up, the menu, the main window at rest, the resource loaders and the platform controls.
vorlix_add_test(tst_startup)
vorlix_add_test(tst_main_window_design DRAWS)
vorlix_add_test(tst_loaders)
vorlix_add_test(tst_platform)
