#pragma once
namespace tv {
// Program entry: command line, application object, the window, the event loop.
int runProgram(int argc, char** argv);
} // namespace tv
