// Read by the leak sanitizer. Mesa's software driver can lose the storage of a texture that has been duly
// deleted. This hides nothing of ours: a texture that we fail to delete stays listed in its context, and is
// never reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so"; }
