# The report of unhandled exceptions: its box never blocks the program and does not pile up.
vorlix_add_test(tst_report_box)
