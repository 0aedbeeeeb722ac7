# What the user sees of the pictures beyond the behaviour, and the program installed for all users.
vorlix_add_test(tst_empty_box DRAWS)
