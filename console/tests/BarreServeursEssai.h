#pragma once
// What the tests of the bar of servers share: servers that are never
// connected (no end point) whose state the test sets, a registry of the
// test's own over them (RegistreServeursEssai.h, with the instanciator
// entity), a subscriber that notes the active-server changes, and the
// fixture that holds a bar in a form with the image cache registered.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "console/barre/BarreServeursAdministrables.h"
#include "console/tests/RegistreServeursEssai.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

// A signalled server never reached; its state is the test's when set.
class TServeurBarreEssai : public TServeurSignaleEssai {
public:
    explicit TServeurBarreEssai(std::int64_t& AHorloge)
        : TServeurSignaleEssai(nullptr, nullptr, nullptr, InformationConsoleEssai(), nullptr,
                               nullptr, {}, AHorloge) {}
    std::uint8_t GetEtat() override {
        if (!EtatEssai) return TServeurSignaleEssai::GetEtat();
        AffecterEtat(*EtatEssai);
        return *EtatEssai;
    }
    // Stores the state and tells the subscribers as a server does.
    void ChangerEtat(std::uint8_t AEtat) {
        EtatEssai = AEtat;
        GetEtat();
    }
    std::optional<std::uint8_t> EtatEssai;
};

class TRegistreEssai : public TRegistreServeursEssai<TServeurBarreEssai> {
public:
    // A server named ANom, identified by its name, kept until removed.
    TServeurBarreEssai* Creer(const String& ANom, std::int64_t& AHorloge) {
        RefPtr<TServeurBarreEssai> s = vx::Creer<TServeurBarreEssai>(AHorloge);
        s->SetNom(ANom);
        s->SetIdentifiant(u"id-" + ANom);
        Serveurs.push_back(s);
        return s.get();
    }
    // Added, and its addition told.
    TServeurBarreEssai* Ajouter(const String& ANom, std::int64_t& AHorloge) {
        TServeurBarreEssai* s = Creer(ANom, AHorloge);
        Abonnes->SurAjoutServeur(s);
        return s;
    }
};

// The active-server changes the registry's subscribers hear.
class TAbonneServeurActifNote
    : public Implements<TObjetInterfacable, IAbonneGestionServeursAdministres> {
public:
    struct Changement {
        TEntiteAdministrable* Ancienne;
        TEntiteAdministrable* Nouvelle;
        bool Deverrouiller;
        bool operator==(const Changement&) const = default;
    };
    void SurAjoutServeur(TGestionServeurAdministreSignale*) override {}
    void SurSuppressionServeur(TGestionServeurAdministreSignale*) override {}
    void SurChangementServeurActif(TEntiteAdministrable* AAncienne, TEntiteAdministrable* ANouvelle,
                                   bool ADeverrouiller) override {
        Changements.push_back({AAncienne, ANouvelle, ADeverrouiller});
    }
    std::vector<Changement> Changements;
};

inline void PrintTo(const TAbonneServeurActifNote::Changement& AChangement, std::ostream* AFlux) {
    const auto nom = [](TEntiteAdministrable* E) {
        return E ? Utf16VersUtf8(E->Nom()) : std::string("nil");
    };
    *AFlux << "(" << nom(AChangement.Ancienne) << ", " << nom(AChangement.Nouvelle) << ", "
           << AChangement.Deverrouiller << ")";
}

// The colours the bar is given, as a main window gives them.
inline const TJeuxCouleurs kJeuxCouleursEssai{TColor{0xE8C9A0}, TColor{0xB07840}, TColor{0x6A4420},
                                              TColor{0x3A2410}, u"Bleu"};
inline constexpr TColor kCouleurFondEssai{0xF5EBDD};
inline constexpr TColor kCouleurBarreEssai{0xB07840};
inline constexpr int kHauteurBarreOutilsEssai = 40;

class TestBarreServeurs : public TestDialogues {
protected:
    TestBarreServeurs() {
        Fiche = new TForm(nullptr);
        Fiche->SetBounds(0, 0, 240, 600);
        Barre = new TBarreServeursAdministrables(Fiche, false);
        Barre->SetParent(Fiche);
        Barre->SetColor(kCouleurBarreEssai);
        Barre->SetBounds(0, 0, 120, 600);
        Registre->Abonnes->Abonner(RefPtr<IAbonneGestionServeursAdministres>(Abonne.get()));
    }
    ~TestBarreServeurs() override {
        delete Fiche;
        Registre->Vider();
    }

    void Initialiser(bool AOcculterModificationLibelles = true) {
        Barre->Initialiser(kJeuxCouleursEssai, kCouleurFondEssai,
                           RefPtr<IGestionServeursAdministres>(Registre.get()),
                           RefPtr<IGestionTraitementDiffere>(Traitements),
                           AOcculterModificationLibelles, kHauteurBarreOutilsEssai);
    }
    TServeurBarreEssai* Serveur(const String& ANom) { return Registre->Creer(ANom, Horloge); }
    TControleServeurAdministrable* Tuile(const TServeurBarreEssai* AServeur) const {
        return Barre->Tuile(AServeur->Identifiant());
    }
    // The names of the tiles in display order, and of those shown.
    std::vector<String> Noms(bool ASeulementAffichees = false) const {
        std::vector<String> r;
        for (TControleServeurAdministrable* t : Barre->TuilesTriees())
            if (!ASeulementAffichees || t->Visible()) r.push_back(t->Entite()->Nom());
        return r;
    }
    TCustomControleServeurAdministrable* Selectionnee() const {
        if (Barre->TuileInstanciateur() && Barre->TuileInstanciateur()->Selectionne())
            return Barre->TuileInstanciateur();
        for (TControleServeurAdministrable* t : Barre->TuilesTriees())
            if (t->Selectionne()) return t;
        return nullptr;
    }

    TInscriptionCacheImages Cache;
    std::int64_t Horloge = 1000;
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TRegistreEssai> Registre = Creer<TRegistreEssai>();
    RefPtr<TAbonneServeurActifNote> Abonne = Creer<TAbonneServeurActifNote>();
    TForm* Fiche = nullptr;
    TBarreServeursAdministrables* Barre = nullptr;
};

}  // namespace vx::tests
