#pragma once
// The editing session of a server's messaging profiles: the profiles read
// from the server in a table sorted by name (two profiles never share a
// name), each with what the session did to it, the identifiers of the
// profiles to delete, and the changes sent in one go at the end.
//
// Every deletion is attempted, whatever happened to the others: a profile
// the user deleted and that still exists must be reported, not skipped.
// Each failure counts once, and the additions and changes are sent anyway.

#include <cstdint>
#include <vector>

#include "database/tables/Xi.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/Possede.h"
#include "mail/parametres/ServiceProfilsMessagerie.h"

namespace vx {

VX_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_ErreurModificationProfil, u"%d échec(s)");
VX_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_ProfilExisteDeja,
                  u"Un profil d'envoi d'e-mails existe déjà avec ce nom");

enum TypeStatutModificationProfil : std::uint8_t { SMP_NonModifie, SMP_Cree, SMP_Modifie };

// One displayed profile.
struct TypeAffProfilMessagerie {
    TypeProfilMessagerie Profil;
    TypeStatutModificationProfil Statut = SMP_NonModifie;
};

PTypeInfo TypeInfo_TypeStatutModificationProfil();
PTypeInfo TypeInfo_TypeAffProfilMessagerie();
template <>
struct DescriptionType<TypeStatutModificationProfil> {
    static PTypeInfo Get() { return TypeInfo_TypeStatutModificationProfil(); }
};
template <>
struct DescriptionType<TypeAffProfilMessagerie> {
    static PTypeInfo Get() { return TypeInfo_TypeAffProfilMessagerie(); }
};

// The displayed profiles, with one unique index on "Profil.Nom".
class TAffichageProfilMessagerie : public TXi<TypeAffProfilMessagerie> {
public:
    TAffichageProfilMessagerie();
    TIndexComparaison_* IndexNom() const { return FIndexNom; }

private:
    TIndexComparaison_* FIndexNom = nullptr;
};

class TGestionProfilsMessagerie {
public:
    // The longest name the entry takes.
    static constexpr std::size_t kLongueurNomMax = 100;

    // Reads the server's profiles (none without a service).
    explicit TGestionProfilsMessagerie(RefPtr<IServiceProfilsMessagerie> AService);

    // The rows in name order; ARang from 0.
    std::int32_t Nombre() const;
    const TypeAffProfilMessagerie& Ligne(std::int32_t ARang) const;

    // A new profile of that name (cut to kLongueurNomMax) with the default
    // configuration, its enciphered values set; its rank, or -1 for an
    // empty name. A name in use raises "Un profil d'envoi d'e-mails existe
    // déjà avec ce nom" and nothing is created.
    std::int32_t Creer(const String& ANom);
    // Renames that row; its new rank. A name in use raises as Creer and the
    // row keeps its name.
    std::int32_t Renommer(std::int32_t ARang, const String& ANom);
    // The configuration read from the frame: taken, and the row changed,
    // only when it differs (Equals) from the row's.
    void AppliquerConfig(std::int32_t ARang, const TypeConfigSmtp& AConfig);
    // Removes the row; a profile the server holds is remembered for
    // deletion.
    void Supprimer(std::int32_t ARang);

    const std::vector<String>& ASupprimer() const { return FASupprimer; }

    // Sends the deletions, then the additions and changes; empty when all
    // went through, else "%d échec(s)" followed by each failure's message
    // on its own line.
    String EnvoyerModifications();

private:
    std::uint32_t Numero(std::int32_t ARang) const;
    void Ecrire(std::uint32_t ANumero, const TypeAffProfilMessagerie& ALigne);

    RefPtr<IServiceProfilsMessagerie> FService;
    // Tables do not free themselves on their last release: owned here.
    Possede<TAffichageProfilMessagerie> FTable;
    std::vector<String> FASupprimer;
};

}  // namespace vx
