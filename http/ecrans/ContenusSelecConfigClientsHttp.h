#pragma once
// The contents of the configuration dialog's selection windows: the known
// proxies (choosing one protocol's own proxy), the servers reached
// directly (ticking the own exceptions), the configuration URLs (choosing
// one), the results of a test (which also edit the test URLs) and the
// proposals of a search. Every change goes at once through the
// configuration interface, whose change notification redraws the dialog;
// only the choice or the ticks wait for the window's validation.
//
//   RefPtr<TContenuSelecProxy> c(Creer<TContenuSelecProxy>(config, attente, false));
//   d->Executer(c.get(), OptionsSelecListes(), OptionsListeProxies());
//
// UI thread only.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "ui/listviews/listeselec/ContenuSelec.h"

namespace vx {

VX_RESOURCESTRING(FicheConfigClientsHttp_RS_PasDeProxy, u"(pas de serveur proxy)");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_AucuneException, u"(aucun serveur)");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_Exceptions, u"Serveurs en accès direct");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_ProxyHttp, u"Pour les connexions HTTP :");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_ProxyHttps, u"Pour les connexions HTTPS :");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_ConfigSysteme,
                  u"Utiliser les paramètres de proxy par défaut du système");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_ConfigVelmont,
                  u"Utiliser des paramètres personnalisés");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_UrlConfigProxies,
                  u"Utiliser une adresse de configuration automatique (peut être lent)");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_Wpad,
                  u"Détecter automatiquement les paramètres (Protocole WPAD, peut être très lent)");
VX_RESOURCESTRING(FicheConfigClientsHttp_RS_UrlInvalide_S,
                  u"\"%s\" n'est pas une adresse bien formée.");

// The in-place entry of the contents' column 0: the list's text entry over
// the cell, trimmed; False when cancelled or left empty.
class TContenuSelecSaisieConfigHttp : public TContenuSelec {
public:
    explicit TContenuSelecSaisieConfigHttp(RefPtr<IConfigClientsHttp> AConfigHttp)
        : FConfigHttp(std::move(AConfigHttp)) {}

protected:
    // ATexte: the initial text, then the accepted one.
    virtual bool SaisirTexte(TListeSelec* AListe, std::int32_t ALigne, String& ATexte);
    // Only one row at a time, and only a changeable one (AModifiable).
    static bool AutoriserSuppressionUnique(const TLignesSelec& ALignes, const String& ATexte,
                                           bool AModifiable, String& AMessage);

    RefPtr<IConfigClientsHttp> FConfigHttp;
};

// Rows: no proxy first, then the known proxies.
class TContenuSelecProxy : public TContenuSelecSaisieConfigHttp {
public:
    TContenuSelecProxy(RefPtr<IConfigClientsHttp> AConfigHttp, RefPtr<IAttente> AAttente,
                       bool AHttps);

    // The row's proxy, "" for the first row.
    String GetProxy(std::int32_t ALigne) const;

    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    bool Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                std::int32_t& ALigne) override;
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;

    RefPtr<IAttente> FAttente;
    bool FHttps;
    String FLibellePasDeProxy;
    TypeListeNoms FTabProxies;
    String FProxyCourant;
};

// Rows: the known exceptions, the own ones ticked.
class TContenuSelecException : public TContenuSelecSaisieConfigHttp {
public:
    explicit TContenuSelecException(RefPtr<IConfigClientsHttp> AConfigHttp);

    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    bool Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                std::int32_t& ALigne) override;
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;

    TypeListeNoms FTabExceptions;
    TypeListeNoms FTabExceptionsCochees;
};

// Rows: the known configuration URLs.
class TContenuSelecUrlConfig : public TContenuSelecSaisieConfigHttp {
public:
    TContenuSelecUrlConfig(RefPtr<IConfigClientsHttp> AConfigHttp, RefPtr<IAttente> AAttente);

    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    bool Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                std::int32_t& ALigne) override;
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;

    RefPtr<IAttente> FAttente;
    TypeListeNoms FTabUrl;
    String FUrlCourante;
};

// True when ATexte is a well-formed URL; otherwise the information message
// "\"<texte>\" n'est pas une adresse bien formée." is shown.
bool VerifierUrlSaisie(const String& ATexte);

// The HTML text of a proposal in the proposals window.
String TexteProposition(const TypePropositionModifConfigClientsHttp& AProposition);

}  // namespace vx
