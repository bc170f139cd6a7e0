# Sourced by the scripts that run Qt programs: Qt wants a run-time folder, and without a
# session's it would make one in /tmp and leave it there.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$PWD/build/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
