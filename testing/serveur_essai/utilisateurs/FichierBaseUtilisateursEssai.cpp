/*
 * Saves a users base to a file and loads it back, passing through a memory stream each way. The
 * engine of the base does the encoding and decoding; the code here only moves the bytes between
 * stream and disk.
 */
#include "testing/serveur_essai/utilisateurs/FichierBaseUtilisateursEssai.h"

#include <fstream>
#include <iterator>

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "users/fichier/FluxBaseUtilisateurs.h"

namespace vx::essai {

void EcrireFichierBaseUtilisateursEssai(TBaseUtilisateursEssai& ABase, const std::string& AChemin) {
    TMemoryStream flux;
    EcrireBaseUtilisateursDansFlux(ABase.Moteur(), flux, true);
    Octets octets(static_cast<std::size_t>(flux.GetSize()));
    // Writing left the position at the end, so the read must start again from 0.
    flux.SetPosition(0);
    flux.ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    // Opened only once the base is serialised: an exception before this point leaves an existing
    // file untouched.
    std::ofstream fichier(AChemin, std::ios::binary | std::ios::trunc);
    fichier.write(reinterpret_cast<const char*>(octets.data()),
                  static_cast<std::streamsize>(octets.size()));
    // A failed open or write leaves the stream in error, so this one test after flushing covers
    // them too.
    if (!fichier.flush())
        throw Exception(u"Fichier de base d'utilisateurs non écrit : " + Utf8VersUtf16(AChemin));
}

void LireFichierBaseUtilisateursEssai(TBaseUtilisateursEssai& ABase, const std::string& AChemin) {
    std::ifstream fichier(AChemin, std::ios::binary);
    if (!fichier)
        throw Exception(u"Fichier de base d'utilisateurs illisible : " + Utf8VersUtf16(AChemin));
    const Octets octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    flux.SetPosition(0);
    LireBaseUtilisateursDepuisFlux(ABase.Moteur(), flux);
}

}  // namespace vx::essai
