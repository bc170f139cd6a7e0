# One step of a script: a line on the terminal, the command's output in a log, and the end of the
# log when it fails. Sourced by the scripts that install, build and package.
#   logged_step LOG NAME WHAT COMMAND...
# NAME starts the terminal's lines ("build: configuring build"); the log keeps every step's output
# after a "=== WHAT" line. A failed step ends the script with status 1.
logged_step() {
    local log=$1 name=$2 what=$3
    shift 3
    echo "$name: $what" >&2
    echo "=== $what: $*" >>"$log"
    if ! "$@" >>"$log" 2>&1; then
        echo "$name: failed while $what; the end of $log:" >&2
        tail -n 30 "$log" >&2
        echo "$name: the whole log is $log" >&2
        exit 1
    fi
}

# The same, into a log of its own that holds this step alone.
#   own_log_step LOG NAME WHAT COMMAND...
own_log_step() {
    : >"$1"
    logged_step "$@"
}
