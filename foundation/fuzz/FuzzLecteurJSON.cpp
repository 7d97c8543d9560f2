// JSON documents read from UTF-8 bytes and, every unit of the input taken
// as a character, from UTF-16 text: a text is refused with EJSONErreur or
// read; what was read writes to a text that reads again to an equal tree
// and writes the same text. Any other exception, or a tree that changes,
// is a fault. The helper's reads, which never raise, walk every member of
// an object read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "foundation/json/EcrivainJSON.h"
#include "foundation/json/JSONUtilitaire.h"
#include "foundation/json/LecteurJSON.h"

namespace {

void Verifier(const vx::TJSONValue& AValeur) {
    const std::string ecrit = vx::EcrireJSON(AValeur);
    const std::unique_ptr<vx::TJSONValue> relu = vx::LireJSON(std::string_view(ecrit));
    if (!relu->Egale(AValeur)) std::abort();
    if (vx::EcrireJSON(*relu) != ecrit) std::abort();
    if (!vx::LireJSON(vx::StringView(vx::EcrireJSONTexte(AValeur)))->Egale(AValeur)) std::abort();
}

// Every read of the helper on each member of the object, under its own
// name and as the last part of a path through it.
void Lire(const vx::TJSONObject& AObjet) {
    using vx::TJSONUtilitaire;
    for (std::size_t i = 0; i < AObjet.Count(); ++i) {
        const vx::String& nom = AObjet.Pair(i).Nom;
        vx::String texte;
        std::int32_t entier = 0;
        std::uint64_t cardinal = 0;
        const vx::TJSONObject* objet = nullptr;
        vx::TypeHttpVariable genre;
        for (const vx::String& chemin : {nom, nom + u"." + nom}) {
            TJSONUtilitaire::GetString(&AObjet, chemin, texte, 7);
            TJSONUtilitaire::GetString(&AObjet, chemin, texte, -1);
            TJSONUtilitaire::GetInteger(&AObjet, chemin, entier);
            TJSONUtilitaire::GetCardinal(&AObjet, chemin, cardinal);
            TJSONUtilitaire::GetObjet(&AObjet, chemin, objet);
            TJSONUtilitaire::GetStringBrute(&AObjet, chemin, texte);
            TJSONUtilitaire::GetVariable(&AObjet, chemin, vx::TypeHttpSetOf_MrFiche, texte);
        }
        TJSONUtilitaire::GetTypeVariable(AObjet.Pair(i).Valeur.get(), genre);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    std::unique_ptr<TJSONValue> valeur;
    try {
        valeur = LireJSON(std::span<const Octet>(AOctets, ATaille));
    } catch (const EJSONErreur&) {
    }
    if (valeur) Verifier(*valeur);
    if (const TJSONObject* objet = CommeObjet(valeur.get())) Lire(*objet);

    // Two bytes a unit, so that lone surrogates and every unit reach the
    // UTF-16 reader.
    String texte;
    for (std::size_t i = 0; i + 1 < ATaille; i += 2)
        texte.push_back(static_cast<Char>(AOctets[i] | (AOctets[i + 1] << 8)));
    try {
        valeur = LireJSON(StringView(texte));
    } catch (const EJSONErreur&) {
        return 0;
    }
    Verifier(*valeur);
    return 0;
}
