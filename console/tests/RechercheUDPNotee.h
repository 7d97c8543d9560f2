#pragma once
// The UDP search as the tests of its openers (the connection frame and the
// manual connection dialog) see it: for its lifetime, the search the
// openers call notes what it was asked, runs the test's action while it is
// "open", leaves the settings the test chose (as if the user changed them
// in the window) and answers with the test's row, or without choice.
//
//   TRechercheUDPNotee recherche;
//   recherche.Choix = Serveur(u"10.1.2.3", 8292);
//   cadre->BtnRechercheUDP->Click();
//   ASSERT_EQ(recherche.Appels.size(), 1u);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/decouverte/OuvertureRechercheUDP.h"
#include "foundation/text/Utf.h"

namespace vx::tests {

class TRechercheUDPNotee {
public:
    // One opening of the search, as it was asked.
    struct Appel {
        TypeParametresRechercheUDP Parametres;
        TypeParametresRechercheUDP Defauts;
        IInformationApplication* InformationApplication = nullptr;
        bool AvecNomBase = false;
        int NombreNumerosVersion = 0;
        std::uint32_t Produits = 0;
        std::uint32_t Genres = 0;
        std::string LibelleValider;
        std::string Titre;
        std::string Consigne;
    };

    TRechercheUDPNotee()
        : FAvant(DefinirFonctionRechercheUDP(
              [this](TypeParametresRechercheUDP& AParametres,
                     const TypeParametresRechercheUDP& ADefauts,
                     IInformationApplication* AInformation, bool AAvecNomBase, int ANombre,
                     std::uint32_t AProduits, std::uint32_t AGenres, StringView AValider,
                     TypeAffichageServeurUDP& AServeur, StringView ATitre, StringView AConsigne) {
                  Appels.push_back({AParametres, ADefauts, AInformation, AAvecNomBase, ANombre,
                                    AProduits, AGenres, Utf16VersUtf8(AValider),
                                    Utf16VersUtf8(ATitre), Utf16VersUtf8(AConsigne)});
                  if (PendantRecherche) PendantRecherche();
                  if (ParametresRendus) AParametres = *ParametresRendus;
                  if (!Choix) return false;
                  AServeur = *Choix;
                  return true;
              })) {}
    ~TRechercheUDPNotee() { DefinirFonctionRechercheUDP(std::move(FAvant)); }
    TRechercheUDPNotee(const TRechercheUDPNotee&) = delete;
    TRechercheUDPNotee& operator=(const TRechercheUDPNotee&) = delete;

    // A found server as the search window gives it.
    static TypeAffichageServeurUDP Serveur(String AHote, std::uint16_t APortTCP,
                                           String ANomBase = {},
                                           TypeProduitVelmont AProduit = PZX_OV) {
        TypeAffichageServeurUDP s{};
        s.Hote = std::move(AHote);
        s.PortTCP = APortTCP;
        s.NomBase = std::move(ANomBase);
        s.GenreProduit = AProduit;
        s.VersionCompatible = CA_MiseAJourInutile;
        return s;
    }

    std::vector<Appel> Appels;
    // The row chosen; none: the window closed without choice.
    std::optional<TypeAffichageServeurUDP> Choix;
    // The settings the window hands back; none: those it was given.
    std::optional<TypeParametresRechercheUDP> ParametresRendus;
    // Run while the window is "open".
    std::function<void()> PendantRecherche;

private:
    TypeFonctionRechercheUDP FAvant;
};

}  // namespace vx::tests
