// A real, small file system that the test fills up: a tmpfs of 64 KiB
// mounted on a temporary folder. Mounting needs root; without it the fixture
// says why and the test skips. Every developer can still see a write fail
// halfway: a limit on the size of the files this process writes.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tpb::test {

class SmallDisk {
public:
    SmallDisk() {
        char folder[] = "/tmp/tpb-disk-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            why_ = std::string("no temporary folder: ") + std::strerror(errno);
            return;
        }
        path_ = folder;
        if (::geteuid() != 0) {
            why_ = "mounting a small tmpfs needs root; run the tests as root to try a full disk";
            return;
        }
        if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
            why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty()) ::rmdir(path_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Ready() const { return mounted_; }
    const std::string& WhyNot() const { return why_; }
    // The folder on the small disk, without a trailing "/".
    const std::string& Path() const { return path_; }

    // Mounts the disk again, read-only, as a write-protected medium is: even
    // root cannot write to it then.
    bool MakeReadOnly() {
        return mounted_ && ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                                   "size=64k,mode=0755") == 0;
    }

    // Fills every free block with a file of its own.
    void Fill() {
        const std::string filler = path_ + "/filler";
        std::FILE* f = std::fopen(filler.c_str(), "ab");
        if (f == nullptr) return;
        static const char block[4096] = {};
        std::setvbuf(f, nullptr, _IONBF, 0);
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
        }
        // The last partial block.
        while (std::fwrite(block, 1, 1, f) == 1) {
        }
        std::fclose(f);
    }

private:
    std::string path_;
    std::string why_;
    bool mounted_ = false;
};

// While it lives, no file this process writes grows beyond `bytes`: a write
// past the limit fails with EFBIG ("File too large"), as a full disk fails
// one, and needs no root. The signal the system sends with it is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (set_) ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
    void (*oldSignal_)(int) = SIG_DFL;
};

}  // namespace tpb::test
