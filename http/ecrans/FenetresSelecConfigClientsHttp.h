#pragma once
// The configuration dialog's selection windows: choosing the own proxy of
// one protocol, ticking the servers reached directly, choosing the
// configuration URL (the proxies and URLs windows test their selected
// entry with "Tester"), the results of a test (which edit the test URLs
// and can ask for a search) and the proposals of a search (choosing one
// applies it). Each window, its content and its tester live for one modal
// display.
//
//   if (TContenuSelecResultat::AfficherResultats(config, titre, r, kAvecChercherMeilleure))
//       Rechercher();
//
// UI thread only.

#include <array>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "http/ecrans/ContenusSelecConfigClientsHttp.h"
#include "ui/selection/dialogue/VXSelec.h"

namespace vx {

class TControl;

VX_RESOURCESTRING(FicheConfigClientsHttp_RS_ProxiesConnus, u"Serveurs proxy");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_UrlConfigConnues,
                  u"Adresses de configuration automatique");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_BoutonTester, u"Tester");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_TestProxy_S, u"Test du serveur proxy %s");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_TestAccesDirect,
                  u"Test sans passer par un serveur proxy");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_TestUrlConfig_S,
                  u"Test de l'adresse de configuration automatique %s");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_AjouterUrlTest, u"Ajouter une adresse de test");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_BoutonChercherMeilleureConf,
                  u"Chercher une meilleure configuration");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_ModifSuggerees, u"Modifications suggérées");

// Options of AfficherResultats.
inline constexpr std::uint32_t kResultatsAvecProxyUtilise = 1;
inline constexpr std::uint32_t kResultatsAvecChercherMeilleure = 2;

// Rows: the configuration's test URLs, built-in page first; the columns
// the results of the test shown (none for a URL added since).
class TContenuSelecResultat : public TContenuSelecNomsConfigHttp {
public:
    TContenuSelecResultat(RefPtr<IConfigClientsHttp> AConfigHttp,
                          const TypeTabResultatsTestsConfigClientsHttp& AResultats);

    // The results window titled ATitre; True when the user pressed
    // "Chercher une meilleure configuration" (kResultatsAvecChercherMeilleure).
    static bool AfficherResultats(RefPtr<IConfigClientsHttp> AConfigHttp, const String& ATitre,
                                  const TypeTabResultatsTestsConfigClientsHttp& AResultats,
                                  std::uint32_t AOptions);
    // The picture name of a state's result.
    static const char16_t* NomImageEtat(TypeEtatTestConfigClientsHttp AEtat);

    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    TGraphic* GetImageCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                              TypeOptionsAffichageImageCellule& AOptions) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;

    // The row's result; False for a URL without one.
    bool TryGetResultat(std::int32_t ALigne, TypeResultatTestConfigClientsHttp& AResultat) const;

    const TypeTabResultatsTestsConfigClientsHttp& FTabResultats;
    std::array<String, 4> FTitresColonnes;
    TypeTabStrEtatsTestsConfigClientsHttp FTabStrEtats;
};

// Rows: the proposals, drawn as HTML, the first chosen.
class TContenuSelecProposition : public TContenuSelec {
public:
    TContenuSelecProposition(RefPtr<IConfigClientsHttp> AConfigHttp,
                             const TypeTabPropositionsModifConfigClientsHttp& APropositions);

    // The proposals window; a validated choice is applied.
    static void Afficher(RefPtr<IConfigClientsHttp> AConfigHttp,
                         const TypeTabPropositionsModifConfigClientsHttp& APropositions);

    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    bool GetOptionsAffichageCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                                    TypeOptionsAffichageCellule& AOptions) override;
    std::int32_t GetHauteurLigne(TListeSelec* AListe, std::int32_t ALigne) override;
    void ApresInitialisationListe(TListeSelec* AListe) override;

    RefPtr<IConfigClientsHttp> FConfigHttp;
    TypeTabPropositionsModifConfigClientsHttp FTabPropositions;
    TypeListeNoms FTabTextes;
};

// The "Tester" button of the proxies and configuration URLs windows: tests
// the one selected row's entry behind a wait window and shows the results;
// the window stays open. Nothing happens unless exactly one row is selected.
class TTesteurProxy {
public:
    TTesteurProxy(RefPtr<IConfigClientsHttp> AConfigHttp, RefPtr<IAttente> AAttente,
                  TVXSelec* ASelec, TContenuSelecProxy* AContenuSelec)
        : FConfigHttp(std::move(AConfigHttp)),
          FAttente(std::move(AAttente)),
          FSelec(ASelec),
          FContenuSelec(AContenuSelec) {}
    TypeResultatActionCustom Tester(const TRect& ARectListe);

private:
    RefPtr<IConfigClientsHttp> FConfigHttp;
    RefPtr<IAttente> FAttente;
    TVXSelec* FSelec;
    TContenuSelecProxy* FContenuSelec;
};

class TTesteurUrlConfig {
public:
    TTesteurUrlConfig(RefPtr<IConfigClientsHttp> AConfigHttp, RefPtr<IAttente> AAttente,
                      TVXSelec* ASelec, TContenuSelecUrlConfig* AContenuSelec)
        : FConfigHttp(std::move(AConfigHttp)),
          FAttente(std::move(AAttente)),
          FSelec(ASelec),
          FContenuSelec(AContenuSelec) {}
    TypeResultatActionCustom Tester(const TRect& ARectListe);

private:
    RefPtr<IConfigClientsHttp> FConfigHttp;
    RefPtr<IAttente> FAttente;
    TVXSelec* FSelec;
    TContenuSelecUrlConfig* FContenuSelec;
};

// The windows the dialog's "..." buttons open, beside AControle.
void ChoisirProxyConfigClientsHttp(RefPtr<IConfigClientsHttp> AConfigHttp,
                                   RefPtr<IAttente> AAttente, bool AHttps, TControl* AControle);
void ChoisirExceptionsConfigClientsHttp(RefPtr<IConfigClientsHttp> AConfigHttp,
                                        TControl* AControle);
void ChoisirUrlConfigClientsHttp(RefPtr<IConfigClientsHttp> AConfigHttp, RefPtr<IAttente> AAttente,
                                 TControl* AControle);

}  // namespace vx
