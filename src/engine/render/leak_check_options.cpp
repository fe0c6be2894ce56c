// Read by the leak sanitizer. Software OpenGL keeps its last few textures through unaligned pointers, which
// the sanitizer otherwise overlooks, and so reports those textures as lost.
extern "C" const char* __lsan_default_options() { return "use_unaligned=1"; }
