#!/bin/sh
# Standard output and error on pipes that misbehave. A pipe whose reader
# has gone does not end the run (no SIGPIPE); a full pipe that nobody reads
# holds the saver's write, yet SIGTERM still ends the run normally.
. "$(dirname "$0")/lib.sh"

# 1. Both outputs to a pipe whose reader has already closed it.
mkfifo "$T/closed"
"$FLURRYDALE_BIN" /s >"$T/closed" 2>&1 &
SAVER_PID=$!
: <"$T/closed"  # the only reader, gone at once
# The window is shown after rendering started, which writes to standard
# output.
wait_until 30 fullscreen_mapped || fail "no full-screen window with output to a closed pipe"
saver_running || fail "the saver died writing to a closed pipe"
kill -TERM "$SAVER_PID"
expect_exit 20

# 2. Standard output to a pipe that is full and never read.
mkfifo "$T/full"
exec 3<>"$T/full"  # holds the reading end open, reading nothing
dd if=/dev/zero of=/dev/fd/3 bs=4096 count=64 oflag=nonblock 2>/dev/null
"$FLURRYDALE_BIN" /s >"$T/full" 2>"$T/err" &
SAVER_PID=$!
blocked_writing() { grep -q pipe_write "/proc/$SAVER_PID/wchan" 2>/dev/null; }
wait_until 30 blocked_writing || fail "the saver never waited on its full output"
kill -TERM "$SAVER_PID"
expect_exit 20
exec 3<&-
pass "a closed output pipe does not end the run; SIGTERM ends a run blocked on a full one"
