/*
 * Stands between the test program and the C library: a file call defined here may fail, wait or
 * let a rival act first, and otherwise goes on to the real function. A FaultyDisk sets bits in the
 * shared mask `faults`, the calls read them, and a fault that happens once clears its own bit. The
 * counts and the name of the latest rename are kept with or without faults. The helpers here call
 * `open` and `flock` by name and so pass through these same replacements.
 */
#include "faulty_disk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

// These replace the C library's own functions for the whole test program, which reach the real
// ones through the dynamic linker.

namespace {

using Testing::DiskFault;

// Atomic, as the save store's own thread makes the calls while a test changes the faults.
std::atomic<unsigned> faults = 0;
std::string lastRenamed;
// Plain, since the dynamic linker may open files before any constructor runs.
char countedFile[PATH_MAX] = {};
std::atomic<int> opens = 0;
std::atomic<int> folderSyncs = 0;
std::atomic<int> folderSyncsUnderLock = 0;

// The place in the enum picks the bit: FailedClose, the third, has the value 2 and gives 1 << 2 =
// 4.
unsigned Bit(DiskFault fault) {
    return 1U << static_cast<unsigned>(fault);
}

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT starts the search after this program, so it finds the library's function and not
    // the replacement of the same name, which would call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool Has(DiskFault fault) {
    return (faults & Bit(fault)) != 0;
}

/// Sets errno as the failed call would.
bool Fails(DiskFault fault, int error) {
    if (Has(fault)) {
        errno = error;
        return true;
    }
    return false;
}

/// Takes the one fault away, so that it happens once.
bool FailsOnce(DiskFault fault, int error) {
    if (Fails(fault, error)) {
        faults &= ~Bit(fault);
        return true;
    }
    return false;
}

/// Makes the rival's file, once.
void TakeName(const char* name) {
    if (!Has(DiskFault::NameTakenMeanwhile)) {
        return;
    }
    // Spent even when the name is already taken, since O_EXCL then makes no file and leaves the
    // old one as it is.
    faults &= ~Bit(DiskFault::NameTakenMeanwhile);
    const int rival = open(name, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (rival >= 0) {
        const std::string_view bytes = Testing::FaultyDisk::RivalBytes;
        [[maybe_unused]] const ssize_t written = write(rival, bytes.data(), bytes.size());
        close(rival);
    }
}

/// Tries a lock of the folder through an open of its own, which any other holder of it keeps out.
void CountFolderSync(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode)) {
        return;
    }
    ++folderSyncs;
    // Opening through /proc gives a new open file description, and flock ties its locks to those.
    // So the probe is kept out even by a lock that this process holds, where a dup of the locked
    // descriptor would share it.
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    const int probe = open(self.c_str(), O_RDONLY | O_DIRECTORY);
    // Without LOCK_NB the sync would wait for the holder. Only EWOULDBLOCK means that the folder
    // is held; a refusal with ENOLCK is not counted.
    if (probe >= 0 && flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ++folderSyncsUnderLock;
    }
    close(probe);
}

template <class Open>
int OpenAsTold(Open* real, const char* name, int flags, std::va_list arguments) {
    // The mode is there only for a file that may be made.
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;
    // Counted before the fault below, so an interrupted open and its retry make two.
    opens += std::strcmp(name, countedFile) == 0;
    if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0 &&
        FailsOnce(DiskFault::InterruptedOpen, EINTR)) {
        return -1;
    }
    return real(name, flags, mode);
}

} // namespace

extern "C" std::size_t fwrite(const void* bytes, std::size_t size, std::size_t count,
                              std::FILE* stream) {
    static const auto real =
        Real<std::size_t(const void*, std::size_t, std::size_t, std::FILE*)>("fwrite");
    if (stream != stdout && stream != stderr && Fails(DiskFault::FullDisk, ENOSPC)) {
        return 0;
    }
    return real(bytes, size, count, stream);
}

extern "C" int fsync(int descriptor) {
    static const auto real = Real<int(int)>("fsync");
    if (Has(DiskFault::SlowSync)) {
        usleep(Testing::FaultyDisk::SlowSyncTime);
    }
    CountFolderSync(descriptor);
    return Fails(DiskFault::FailedSync, EIO) ? -1 : real(descriptor);
}

extern "C" int fclose(std::FILE* stream) {
    static const auto real = Real<int(std::FILE*)>("fclose");
    // Asked before the close, after which the stream may not be touched. It tells whether the
    // stream can be written to, so a file opened only for reading never gets FailedClose.
    const bool written = __fwritable(stream) != 0;
    const int result = real(stream);
    return result == 0 && written && Fails(DiskFault::FailedClose, EIO) ? EOF : result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = Real<int(const char*, const char*)>("rename");
    // Noted before any fault, so the name is kept even if the rename then fails.
    lastRenamed = from;
    TakeName(to);
    return Fails(DiskFault::FailedRename, EIO) ? -1 : real(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept {
    static const auto real = Real<int(int, const char*, int, const char*, unsigned)>("renameat2");
    // Comes before TakeName, so a refused call leaves NameTakenMeanwhile set, and the rival turns
    // up at the next rename or link instead.
    if (Fails(DiskFault::NoRenameWithoutReplacing, ENOSYS)) {
        return -1;
    }
    TakeName(to);
    return Fails(DiskFault::FailedRename, EIO) ? -1 : real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
    static const auto real = Real<int(const char*, const char*)>("link");
    TakeName(to);
    return real(from, to);
}

extern "C" int open(const char* name, int flags, ...) {
    static const auto real = Real<int(const char*, int, ...)>("open");
    std::va_list arguments;
    va_start(arguments, flags);
    const int result = OpenAsTold(real, name, flags, arguments);
    va_end(arguments);
    return result;
}

extern "C" int open64(const char* name, int flags, ...) {
    static const auto real = Real<int(const char*, int, ...)>("open64");
    std::va_list arguments;
    va_start(arguments, flags);
    const int result = OpenAsTold(real, name, flags, arguments);
    va_end(arguments);
    return result;
}

extern "C" int flock(int descriptor, int operation) noexcept {
    static const auto real = Real<int(int, int)>("flock");
    if (Fails(DiskFault::LocksRefused, ENOLCK)) {
        return -1;
    }
    if ((operation & LOCK_EX) != 0 && Has(DiskFault::RemovedBeforeLocked)) {
        faults &= ~Bit(DiskFault::RemovedBeforeLocked);
        char name[PATH_MAX] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        // readlink adds no closing zero; the zeroed buffer and the byte held back supply it.
        if (readlink(link.c_str(), name, sizeof name - 1) > 0) {
            unlink(name);
        }
    }
    return real(descriptor, operation);
}

namespace Testing {

FaultyDisk::FaultyDisk(std::initializer_list<DiskFault> faults) {
    for (const DiskFault fault : faults) {
        ::faults |= Bit(fault);
    }
}

// Clears the whole mask, so the end of one FaultyDisk also ends the faults of any other still
// alive.
FaultyDisk::~FaultyDisk() {
    ::faults = 0;
}

std::string FaultyDisk::LastRenamed() {
    return lastRenamed;
}

void FaultyDisk::CountOpens(const std::string& file) {
    std::strncpy(countedFile, file.c_str(), sizeof countedFile - 1);
    opens = 0;
}

int FaultyDisk::Opens() {
    return opens;
}

// Never set back to zero, so a test has to compare the count before and after its own step.
int FaultyDisk::FolderSyncs() {
    return folderSyncs;
}

int FaultyDisk::FolderSyncsUnderLock() {
    return folderSyncsUnderLock;
}

} // namespace Testing
