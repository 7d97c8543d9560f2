#include "foundation/values/Type_ProduitVelmont.h"

#include <array>

namespace vx::Type_ProduitVelmont {

namespace {

// The code texts, one per value in the order of the enumeration. Codes 2 to
// 4 and 6 are those that older data files name; the others are this
// project's own. Host records and update requests carry them: never change one.
constexpr std::array<StringView, PZX_INSTALLATEUR + 1> CodesProduits = {
    u"",                   // PZX_NONASSIGNE
    u"AGENDA",             // PZX_AGENDA
    u"KLX",                // PZX_KLX
    u"CARNELIS",           // PZX_CARNELIS
    u"ORVANNE",            // PZX_OV
    u"BASEUTILISATEUR",    // PZX_BASEUTILISATEUR
    u"CLIENTSERVEURTEST",  // PZX_CSTEST
    u"SERVEURHTTP",        // PZX_SERVEURHTTP
    u"PASSERELLE",         // PZX_PASSERELLE
    u"MISEAJOUR",          // PZX_MISEAJOUR
    u"SAUVEGARDE",         // PZX_SAUVEGARDE
    u"CARNELISPRIMAIRE",   // PZX_CARNELISPRIMAIRE
    u"CONTROLEUR",         // PZX_CONTROLEUR
    u"SUPERVISION",        // PZX_SUPERVISION
    u"OUTILBASE",          // PZX_OUTILBASE
    u"DIAGNOSTIC",         // PZX_DIAGNOSTIC
    u"INSTALLATEUR",       // PZX_INSTALLATEUR
};

}  // namespace

StringView CodeProduit(TypeProduitVelmont AProduit) {
    return CodesProduits.at(AProduit);
}

String LibelleProduit(TypeProduitVelmont AProduit) {
    if (AProduit == PZX_CARNELISPRIMAIRE) return String(CodeProduit(PZX_CARNELIS)) + u" Primaire";
    return String(CodeProduit(AProduit));
}

}  // namespace vx::Type_ProduitVelmont
