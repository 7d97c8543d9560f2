#pragma once
// A folder made unchangeable (the file system's immutable flag), even for
// root, for the life of the object: nothing can be created, renamed or
// removed in it, so that a write that must fail fails. Fige() says
// whether the file system allowed it (tests skip otherwise).

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace vx::tests {

class TDossierFige {
public:
    explicit TDossierFige(const std::filesystem::path& ADossier) {
        FDescripteur = ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY);
        if (FDescripteur < 0 || ::ioctl(FDescripteur, FS_IOC_GETFLAGS, &FDrapeaux) != 0) return;
        int fige = FDrapeaux | FS_IMMUTABLE_FL;
        FFige = ::ioctl(FDescripteur, FS_IOC_SETFLAGS, &fige) == 0;
    }
    ~TDossierFige() {
        if (FFige) ::ioctl(FDescripteur, FS_IOC_SETFLAGS, &FDrapeaux);
        if (FDescripteur >= 0) ::close(FDescripteur);
    }
    bool Fige() const { return FFige; }

private:
    int FDescripteur = -1;
    int FDrapeaux = 0;
    bool FFige = false;
};

}  // namespace vx::tests
