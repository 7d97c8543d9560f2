// The UDP search window in the console's showcase, filled without
// searching (no socket, no query): a server of each look, a normal one
// selected, one whose update is due (orange), two that cannot be used (red)
// and one whose product is not known (italics).

#include "app/demo/VitrineConsole.h"
#include "console/decouverte/FicheRechercheServeurParUDP.h"
#include "foundation/time/VXTickCount.h"
#include "transport/reseau/UtilitairesWinsock.h"
#include "ui/grid/panneau/VXSkinListe.h"

namespace vx {

namespace {

TypeAffichageServeurUDP Serveur(const char16_t* AIp, const char16_t* AHote, const char16_t* ABase,
                                const char16_t* AVersion, TypeCompatibiliteApplications ANote,
                                TypeProduitVelmont AProduit = PZX_OV) {
    TypeAffichageServeurUDP s;
    s.Adresse = UtilitairesWinsock::ChaineEnAdresse(AF_INET, AIp);
    s.Hote = AHote;
    s.PortTCP = 21201;
    s.GenreProduit = AProduit;
    s.NomBase = ABase;
    s.StrVersion = AVersion;
    s.VersionCompatible = ANote;
    // Past any purge while the showcase is up: nothing ticks anyway.
    s.TickcountMax = VXTickCount::TickCount64() + 24 * 3600 * 1000;
    return s;
}

}  // namespace

TCustomForm* CreerVitrineRechercheServeurUDP(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheRechercheServeurParUDP>(AOwner);
    fiche->Preparer(ParametresRechercheUDPParDefaut(), ParametresRechercheUDPParDefaut(), nullptr,
                    true, 3, 1u << PZX_OV, 1u << GAI_ServeurDonnees, u"&Connecter", u"", u"");
    fiche->AjouterServeur(Serveur(u"10.0.0.11", u"srv-lycee", u"Lycée des Acacias.vxb",
                                  u"ORVANNE.net 2024.1.0.5", CA_MiseAJourInutile));
    fiche->AjouterServeur(Serveur(u"10.0.0.12", u"srv-college", u"Collège des Tilleuls.vxb",
                                  u"ORVANNE.net 2024.1.0.7", CA_MiseAJourObligatoire));
    fiche->AjouterServeur(Serveur(u"10.0.0.13", u"srv-ancien", u"Archives 2023.vxb",
                                  u"ORVANNE.net 2023.2.0.1", CA_VersionsIncompatibles));
    fiche->AjouterServeur(Serveur(u"10.0.0.14", u"srv-agenda", u"Agenda.vxb",
                                  u"AGENDA.net 2024.1.0.5", CA_ApplicationsIncompatibles,
                                  PZX_AGENDA));
    fiche->AjouterServeur(
        Serveur(u"10.0.0.15", u"", u"", u"", CA_ApplicationsIncompatibles, PZX_NONASSIGNE));
    fiche->ListeServeurs->SelectionnerLigne(1);
    fiche->ListeServeurs->NotifierChangementSelection();
    return fiche;
}

}  // namespace vx
