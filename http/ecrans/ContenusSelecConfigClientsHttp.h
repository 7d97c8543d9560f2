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
#include <functional>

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

// The contents whose rows are names the configuration keeps in column 0
// (proxies, exceptions, configuration URLs, test URLs): the rows read
// again at each fill, a row renamed in place and a name entered on the
// creation row (trimmed; cancelled or left empty: nothing), one row
// deleted at a time, the rows the configuration does not let change
// greyed. What each list reads and changes is its record of operations.
class TContenuSelecNomsConfigHttp : public TContenuSelec {
public:
    struct TypeOperationsNoms {
        // The rows, in their order.
        std::function<TypeListeNoms()> Lire;
        // A row that may be renamed or deleted; empty: every one.
        std::function<bool(const String&)> Modifiable;
        std::function<bool(const String&)> Ajouter;
        std::function<bool(const String& AAvant, const String& AApres)> Renommer;
        std::function<void(const TypeListeNoms&)> Supprimer;
        // What a validation applies: the ticked names in row order, or the
        // one chosen; empty: nothing.
        std::function<void(const TypeListeNoms&)> Choisir;
        // An entered name must be a well-formed URL (VerifierUrlSaisie).
        bool Urls = false;
        // One row is chosen, and a name entered becomes the choice; else
        // rows are ticked.
        bool ChoixUnique = false;
    };

    // ACoches: the names ticked (or chosen) by the fills, case ignored.
    TContenuSelecNomsConfigHttp(RefPtr<IConfigClientsHttp> AConfigHttp,
                                TypeOperationsNoms AOperations, TypeListeNoms ACoches);

    // The row's name, "" outside the rows.
    String Nom(std::int32_t ALigne) const;
    const TypeListeNoms& Noms() const { return FNoms; }

    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    bool Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                std::int32_t& ALigne) override;
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;
    // Only one row at a time, and only a changeable one; AMessage: its name.
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;

protected:
    // The list's text entry over the cell; ATexte: the initial text, then
    // the accepted one.
    virtual bool SaisirTexte(TListeSelec* AListe, std::int32_t ALigne, String& ATexte);

    RefPtr<IConfigClientsHttp> FConfigHttp;

private:
    bool NomModifiable(const String& ANom) const;

    TypeOperationsNoms FOperations;
    TypeListeNoms FNoms;
    TypeListeNoms FCoches;
};

// Rows: no proxy first (its name "", greyed), then the known proxies; the
// protocol's own proxy chosen.
class TContenuSelecProxy : public TContenuSelecNomsConfigHttp {
public:
    TContenuSelecProxy(RefPtr<IConfigClientsHttp> AConfigHttp, RefPtr<IAttente> AAttente,
                       bool AHttps);

    // "(pas de serveur proxy)" for the first row.
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;

    RefPtr<IAttente> FAttente;
    String FLibellePasDeProxy;
};

// Rows: the known exceptions, the own ones ticked.
class TContenuSelecException : public TContenuSelecNomsConfigHttp {
public:
    explicit TContenuSelecException(RefPtr<IConfigClientsHttp> AConfigHttp);
};

// Rows: the known configuration URLs, the one in use chosen.
class TContenuSelecUrlConfig : public TContenuSelecNomsConfigHttp {
public:
    TContenuSelecUrlConfig(RefPtr<IConfigClientsHttp> AConfigHttp, RefPtr<IAttente> AAttente);

    RefPtr<IAttente> FAttente;
};

// True when ATexte is a well-formed URL; otherwise the information message
// "\"<texte>\" n'est pas une adresse bien formée." is shown.
bool VerifierUrlSaisie(const String& ATexte);

// The HTML text of a proposal in the proposals window.
String TexteProposition(const TypePropositionModifConfigClientsHttp& AProposition);

}  // namespace vx
