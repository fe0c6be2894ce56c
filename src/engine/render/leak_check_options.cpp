// Read by the leak sanitizer. Software OpenGL keeps its last few textures through unaligned pointers, which
// the sanitizer otherwise overlooks, and so reports those textures as lost.
extern "C" const char* __lsan_default_options() { return "use_unaligned=1"; }

// The desktop's message bus, which the window system opens, keeps a buffer of its own until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
