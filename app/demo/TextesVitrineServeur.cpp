// The texts of the administered server's showcase window, from a server of
// the showcase's own: apart from the window, whose HTML viewer cannot be
// declared beside the entity's tab control in one file.

#include "app/demo/TextesVitrineServeur.h"

#include <memory>

#include "application/identite/InformationApplication.h"
#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

namespace {

// A server whose state and place the showcase sets; it offers no service.
class TServeurVitrine : public TGestionServeurAdministre {
public:
    TServeurVitrine()
        : TGestionServeurAdministre(
              nullptr, nullptr,
              Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                             TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64,
                                             FRANCE, 0),
              true, u"Serveur", u"ServeurGrand", GAI_ServeurDonnees, nullptr) {}

    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    std::uint8_t GetGenreEntite() override {
        return EstLocal() ? kGenreServeurLocal : kGenreServeurDistant;
    }
    bool VerifierAuthentification() override { return false; }
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        return nullptr;
    }
    void InitialiserSessions() override {}
    void ActualiserActionConnexion() override {}
    void ExecuterActionConnexion() override {}
    std::uint8_t GetEtat() override {
        AffecterEtat(EtatVitrine);
        return Etat();
    }
    bool ServiceRecense(const TGUID&) override { return false; }
    bool TryGetServiceDeGuid(const TGUID&, RefPtr<IInterface>&) override { return false; }
    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t) override { return nullptr; }

    std::uint8_t EtatVitrine = kEtatServeurInaccessible;
};

}  // namespace

TTextesVitrineServeur TextesVitrineServeur() {
    RefPtr<TServeurVitrine> serveur = Creer<TServeurVitrine>();
    serveur->SetIdentifiant(u"{5D0B1C66-77A8-4E39-9C1A-2B3C4D5E6F70}");
    serveur->SetNom(u"Lycée Jean Moulin");
    TTextesVitrineServeur r;
    r.Nom = serveur->Nom();
    struct Cas {
        std::uint8_t Etat;
        bool Local;
    };
    for (const Cas& c :
         {Cas{kEtatServeurInaccessible, true}, Cas{kEtatServeurInaccessibleServiceInstalle, false},
          Cas{kEtatServeurArrete, false}, Cas{kEtatServeurEnService, false}}) {
        serveur->EtatVitrine = c.Etat;
        serveur->SetEstLocal(c.Local);
        TTextesVitrineServeur::TEtat e;
        serveur->GetDiodeEtLibelleEtat(e.Diode, e.Texte);
        e.Local = c.Local;
        e.Rouge = e.Diode == kDiodeRouge;
        r.Etats.push_back(e);
    }
    serveur->SetEstLocal(false);
    r.PageErreur = serveur->GetMessageErreurConnexion();
    return r;
}

}  // namespace vx
