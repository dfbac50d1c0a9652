#pragma once
// Whether the program's standard error is an interactive terminal (progress is shown only there).
namespace platform {

bool StandardErrorIsTerminal();

} // namespace platform
