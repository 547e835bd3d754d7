#include "faulty_disk.h"

#include <dlfcn.h>
#include <stdio_ext.h>

#include <cerrno>
#include <cstdio>
#include <optional>

// These replace the C library's own functions for the whole test program, which reach the real
// ones through the dynamic linker.

namespace {

std::optional<Testing::DiskFault> fault;

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Sets errno as the failed call would.
bool Fails(Testing::DiskFault kind) {
    if (fault == kind) {
        errno = EIO;
        return true;
    }
    return false;
}

} // namespace

extern "C" int fclose(std::FILE* stream) {
    static const auto real = Real<int(std::FILE*)>("fclose");
    const bool written = __fwritable(stream) != 0;
    const int result = real(stream);
    return result == 0 && written && Fails(Testing::DiskFault::FailedClose) ? EOF : result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = Real<int(const char*, const char*)>("rename");
    return Fails(Testing::DiskFault::FailedRename) ? -1 : real(from, to);
}

namespace Testing {

FaultyDisk::FaultyDisk(DiskFault fault) {
    ::fault = fault;
}

FaultyDisk::~FaultyDisk() {
    ::fault.reset();
}

} // namespace Testing
