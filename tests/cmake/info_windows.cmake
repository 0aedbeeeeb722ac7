# The two explanation windows and the About window: design, texts, pictures, mouse and lifetime.
vorlix_add_test(tst_info_windows DRAWS)
