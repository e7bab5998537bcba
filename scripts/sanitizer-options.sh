# The sanitizer settings every run of a sanitized build uses: a report aborts the program, so
# the test that ran it fails. Sourced by test.sh and walk.sh; expects $top.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
