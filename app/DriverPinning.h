#pragma once
// Under AddressSanitizer: keeps every shared library that is loaded now
// (the OpenGL driver, LLVM, the sound libraries) loaded until the process
// ends. Drivers unload themselves at shutdown, and the leak checker, which
// runs after that, could then not name the library behind an allocation
// they never freed, so its suppressions could not match it. Does nothing in
// other builds.
namespace app {

void PinLoadedLibraries();

}  // namespace app
