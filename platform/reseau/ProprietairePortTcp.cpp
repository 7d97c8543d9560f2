/*
 * Goes from a port to a command name in three steps through /proc: the kernel's tables give the
 * socket's inode, the links under each process's fd directory tell who holds that inode, and the
 * comm file names that process. An inode of 0 ends the search before any process is looked at.
 * Nothing is kept between calls, and a process that exits between two steps simply gives an empty
 * name.
 */
#include "platform/reseau/ProprietairePortTcp.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace vx::plateforme {

namespace {

struct SocketNoyau {
    std::string Adresse;  // as the table writes it (hexadecimal)
    std::uint16_t Port = 0;
    unsigned long Inode = 0;
};

// Rows of /proc/net/tcp(6): "sl local_address rem_address st tx:rx tr:when
// retrnsmt uid timeout inode ...", the local address as "<hex>:<hex port>".
std::vector<SocketNoyau> LireTable(const char* AChemin) {
    std::vector<SocketNoyau> sockets;
    std::ifstream table(AChemin);
    std::string ligne;
    std::getline(table, ligne);  // the column titles
    while (std::getline(table, ligne)) {
        std::istringstream champs(ligne);
        std::string sl, local, distant, etat, files, minuterie, renvois, uid, delai, inode;
        // The inode is the tenth field, so a shorter row fails the extraction and is skipped.
        if (!(champs >> sl >> local >> distant >> etat >> files >> minuterie >> renvois >> uid >>
              delai >> inode))
            continue;
        const std::size_t deuxPoints = local.find(':');
        if (deuxPoints == std::string::npos) continue;
        SocketNoyau s;
        s.Adresse = local.substr(0, deuxPoints);
        // The port is hexadecimal text: "0100007F:1F90" is parsed from "1F90" and gives 8080.
        s.Port =
            static_cast<std::uint16_t>(std::strtoul(local.c_str() + deuxPoints + 1, nullptr, 16));
        s.Inode = std::strtoul(inode.c_str(), nullptr, 10);
        sockets.push_back(std::move(s));
    }
    // Addresses are compared as text, which makes the first match independent of the kernel's row
    // order: "00000000" (any address) comes before "0100007F" (loopback).
    std::sort(sockets.begin(), sockets.end(), [](const SocketNoyau& a, const SocketNoyau& b) {
        return a.Adresse != b.Adresse ? a.Adresse < b.Adresse : a.Port < b.Port;
    });
    return sockets;
}

// The inode of the first socket bound to the port; 0 when there is none or
// when that socket has no owner.
unsigned long InodeDuPort(std::uint16_t APort) {
    for (const char* chemin : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        for (const SocketNoyau& s : LireTable(chemin))
            if (s.Port == APort) return s.Inode;
    }
    return 0;
}

bool ProcessusALeSocket(const std::string& AProcessus, const std::string& ACible) {
    const std::string dossier = "/proc/" + AProcessus + "/fd";
    DIR* fd = ::opendir(dossier.c_str());
    if (!fd) return false;
    bool trouve = false;
    char cible[64];
    while (dirent* e = ::readdir(fd)) {
        if (e->d_name[0] == '.') continue;
        const std::string lien = dossier + "/" + e->d_name;
        // readlink writes no terminating NUL, so the comparison takes the length n. A longer link
        // is cut at 64 bytes and cannot equal the target, which is far shorter.
        const ssize_t n = ::readlink(lien.c_str(), cible, sizeof cible);
        if (n > 0 &&
            ACible.compare(0, std::string::npos, cible, static_cast<std::size_t>(n)) == 0) {
            trouve = true;
            break;
        }
    }
    ::closedir(fd);
    return trouve;
}

std::string NomCommande(const std::string& AProcessus) {
    std::ifstream comm("/proc/" + AProcessus + "/comm");
    std::string nom;
    std::getline(comm, nom);
    return nom;
}

bool EstNumero(const char* ANom) {
    // Without this test an empty name would pass the loop and count as a number.
    if (!*ANom) return false;
    for (; *ANom; ++ANom)
        if (*ANom < '0' || *ANom > '9') return false;
    return true;
}

}  // namespace

std::string NomProgrammeSurPortTcp(std::uint16_t APort) {
    const unsigned long inode = InodeDuPort(APort);
    if (inode == 0) return {};
    const std::string cible = "socket:[" + std::to_string(inode) + "]";
    DIR* proc = ::opendir("/proc");
    if (!proc) return {};
    std::string nom;
    while (dirent* e = ::readdir(proc)) {
        // The cheap name test goes first, so that entries such as "self" are never searched. When
        // several processes share the socket, as after a fork, the first one listed wins.
        if (!EstNumero(e->d_name) || !ProcessusALeSocket(e->d_name, cible)) continue;
        nom = NomCommande(e->d_name);
        break;
    }
    ::closedir(proc);
    return nom;
}

}  // namespace vx::plateforme
