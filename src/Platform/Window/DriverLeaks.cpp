// The graphics driver keeps a few allocations for good. Under the leak sanitizer its modules stay loaded, so that
// those can be told from ours and suppressed by name.

#if __has_feature(address_sanitizer)

extern "C" int dlclose(void* /*module*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\nleak:_dri.so\n";
}

#endif
