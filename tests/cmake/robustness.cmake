# Robustness: a long random session checked against a model of the program, every resource
# file missing or broken, and the sounds reaching a real audio server.

vorlix_add_test(tst_soak TIMEOUT 900)
vorlix_add_test(tst_faults TIMEOUT 1800)
vorlix_add_test(tst_real_sound TIMEOUT 120)
# Without an audio server the sound test skips itself; ctest shows it as skipped, not passed.
# It listens to real time: alone, so that a machine busy with the other tests cannot make it miss
# the start of a tone.
set_tests_properties(tst_real_sound PROPERTIES
    SKIP_REGULAR_EXPRESSION "SKIP   : tst_RealSound::initTestCase\\(\\)"
    RUN_SERIAL TRUE)
