#pragma once

// Runs the benchmarks named on the command line with the console report, then a table that
// sets each figure beside its twin run straight through SQLite (the same name with sqlite:1),
// with the machine's load at the start and the end of the run. Returns the exit code.
int runBenchmarks(int argc, char** argv);
