// The fuzz targets' AddressSanitizer defaults (ASAN_OPTIONS in the environment still wins): a
// quarantine of 16 MB instead of 256 MB. Freed memory waits there before it is handed out again,
// which is how a use after free is caught; 16 MB holds far more than one input frees, while the
// default's walk through fresh pages cost the targets that write reports half their inputs.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
