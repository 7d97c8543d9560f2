#pragma once
// What the running system is: the kernel's name, release and machine, and
// the distribution's name.

#include <string>

namespace vx::plateforme {

struct IdentiteNoyau {
    std::string Systeme;  // "Linux"
    std::string Version;  // the release, "6.1.0-28-amd64"
    std::string Machine;  // "x86_64", "aarch64"...
};

// False (and the last error) when the kernel does not answer.
bool LireIdentiteNoyau(IdentiteNoyau& AIdentite);

// The distribution's name ("PRETTY_NAME" of os-release, then "NAME");
// empty when the system does not describe itself.
std::string NomDistribution();
// The same, read from a given os-release text.
std::string NomDistributionDepuisTexte(const std::string& ATexte);

}  // namespace vx::plateforme
