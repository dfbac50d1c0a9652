#pragma once
// The program's standard streams: whether standard error is an interactive terminal (progress is
// shown only there), and bytes written to them as they are.
namespace platform {

bool StandardErrorIsTerminal();

// Standard output and standard error pass "\n" through as it is: a CSV or a listing written to
// standard output is the same bytes on every system (Windows' text mode would add CR).
void UseBinaryStandardStreams();

} // namespace platform
