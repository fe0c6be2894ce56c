// Read by the leak sanitizer. Software OpenGL keeps its last few textures through unaligned pointers, which
// the sanitizer otherwise overlooks, and so reports those textures as lost. Following the thread storage of
// libraries that were loaded and unloaded again makes its check at exit read blocks that are gone, and crash.
extern "C" const char* __lsan_default_options() { return "use_unaligned=1:intercept_tls_get_addr=0"; }

// The desktop's message bus, which the window system opens, keeps a buffer of its own until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
