#pragma once
// A registry of administered servers held by the test or the showcase, read
// by the bar of servers: its servers, its instanciator entity, its
// subscribers, told of additions and removals as the real registry tells
// them. No test framework here: the showcase builds its bars on it too.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "console/entites/EntiteAdministrable.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"

namespace vx::tests {

// The entity that makes new servers (the list of remote servers, say).
class TEntiteInstanciateurEssai : public TEntiteAdministrable {
public:
    explicit TEntiteInstanciateurEssai(String AIcone)
        : TEntiteAdministrable(nullptr, nullptr, std::move(AIcone), u"") {}
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    void SetAuthentificationNecessaire(bool) override {}
    std::uint8_t GetGenreEntite() override { return kGenreServeurDistant; }
    bool EstAccessible() override { return true; }
    String GetMessageErreurConnexion() override { return {}; }
    bool VerifierAuthentification() override { return true; }
};

// TServeur: the class of the servers held (TGestionServeurAdministreSignale
// or one derived from it).
template <class TServeur>
class TRegistreServeursEssai : public Implements<TObjetInterfacable, IGestionServeursAdministres> {
public:
    RefPtr<TAbonnesGestionServeursAdministres> GetAbonnes() override { return Abonnes; }
    std::vector<TGestionServeurAdministreSignale*> GetServeurs() override {
        std::vector<TGestionServeurAdministreSignale*> r;
        for (const auto& s : Serveurs) r.push_back(s.get());
        return r;
    }
    bool ServeurExiste(const String& AIdentifiant) override {
        return GetServeur(AIdentifiant) != nullptr;
    }
    TGestionServeurAdministreSignale* GetServeur(const String& AIdentifiant) override {
        for (const auto& s : Serveurs)
            if (s->Identifiant() == AIdentifiant) return s.get();
        return nullptr;
    }
    void Initialiser(RefPtr<TEntiteAdministrable> AEntite) override {
        Instanciateur = std::move(AEntite);
    }
    void Vider() override {
        Serveurs.clear();
        Instanciateur = nullptr;
    }
    // Noted, then the server dropped and its removal told.
    void SupprimerServeur(TGestionServeurAdministreSignale* AGestion, bool AConfirmer) override {
        Suppressions.emplace_back(AGestion, AConfirmer);
        Enlever(AGestion);
    }
    bool PeutAjouterServeur() override { return false; }
    void AjouterServeurLocal(const String&) override {}
    String GetTitreMenuAjoutServeur() override { return {}; }
    String GetCheminExecutableServeur() override { return CheminExecutableServeur; }
    String CheminExecutableServeur;  // none unless given
    std::uint8_t GetEtatServeur(const String& AIdentifiant) override {
        TGestionServeurAdministreSignale* s = GetServeur(AIdentifiant);
        return s ? s->GetEtat() : 0;
    }
    TEntiteAdministrable* GetEntiteInstanciateur() override { return Instanciateur.get(); }

    // Its removal told, then the server freed (after the subscribers, as
    // the registry does).
    void Enlever(TGestionServeurAdministreSignale* AGestion) {
        const auto it = std::find_if(Serveurs.begin(), Serveurs.end(),
                                     [&](const auto& s) { return s.get() == AGestion; });
        if (it == Serveurs.end()) return;
        RefPtr<TServeur> garde = *it;
        Serveurs.erase(it);
        Abonnes->SurSuppressionServeur(garde.get());
    }

    RefPtr<TAbonnesGestionServeursAdministres> Abonnes =
        vx::Creer<TAbonnesGestionServeursAdministres>();
    std::vector<RefPtr<TServeur>> Serveurs;
    RefPtr<TEntiteAdministrable> Instanciateur;
    std::vector<std::pair<TGestionServeurAdministreSignale*, bool>> Suppressions;
};

}  // namespace vx::tests
