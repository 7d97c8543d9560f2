/*
 * Supplies the default and live records of three option sets and the registries that expose them.
 * For each set a constant record is built once, the live record starts as a copy of it, and two
 * registries are compared against the same defaults: one bound to the live record, the other, with
 * the AS suffix, to a record it holds itself. A new default therefore belongs in the ParDefaut
 * function, from which the live record and both registries take it.
 */
#include "serialisation/options/jeux/OptionsCommunProduits.h"

#include "serialisation/options/jeux/AdressesParDefaut.h"

namespace vx {

const TypeOptionsCommunProduits& OptionsCommunProduitsParDefaut() {
    // The lambda runs once, at the first call, and the language makes that initialisation
    // thread-safe. Filling a local record first lets the static itself be const.
    static const TypeOptionsCommunProduits d = [] {
        // Fields not assigned below keep what the empty braces give them: their member initialiser
        // if the type has one, otherwise zero, false or empty.
        TypeOptionsCommunProduits o{};
        o.VerifRegistreMenuVelmont = true;
        o.BackupAutoActif = true;
        o.TemporisationCourrierSmtpARetenter = 15;
        o.UrlPasserelleNavigateur = AdressesParDefaut::kUrlPasserelleNavigateur;
        o.tracetacheauto.niveauarchivagebase = 1;
        o.tracetacheauto.niveausauvegardebase = 1;
        o.SMS.EnvoiServeur = true;
        o.SMS.Envoyer = true;
        // This name and the port on the next line describe one server and have to change together.
        o.SMS.NomServeurTest = AdressesParDefaut::kNomServeurSMSTest;
        o.SMS.PortServeurTest = 443;
        o.SMS.NbSMSEnvoyesParPaquet = 100;
        o.SMS.NbSMSIDEnvoyesParPaquet = 50;
        o.ApiMaileva.serveurAPIMaileva = osm_Production;
        o.ApiMaileva.AfficherFonctionnalite = true;
        o.ApiMaileva.EnvoyerAMaileva = true;
        o.ApiMaileva.NiveauTrace = ont_Mini;
        o.Impression.NbMaxEMails = 50;
        o.SiteWebStatistiquesHeberges.url = AdressesParDefaut::kUrlStatistiquesHebergees;
        o.CourrierAssistance.emaildestinataire = AdressesParDefaut::kEmailAssistance;
        o.DemandeAccesETS.actif = true;
        o.DemandeAccesForum.actif = true;
        o.ServeurCAS.DureeVieTicketService = 30;
        o.ClientCASTest.nompartenaire = u"ClientCASTest";
        o.NotifAdressesServeursConstatees.active = true;
        o.RechercheAdressesServeurs.active = true;
        o.ApiPushMobile.active = true;
        o.ApiNotifMail.active = true;
        o.ApiInfoClient.active = true;
        o.NotifPushMobile.frequence = 1;
        o.RecuperationDonneesARD.Activer = true;
        o.ConsulationEmailEnvoye.AfficheBoutonListeDestUniquementSiNecessaire = true;
        o.ConsulationEmailEnvoye.AfficheColonnePieceJointe = true;
        o.Cloud.SimulerAccident = cAccidentCloudAucun;
        o.HubDelegationAuthentification.serveurProduction = true;
        // The assignment replaces the whole set, so a product missing from this list is inactive
        // by default.
        o.AideContextuelleDyn.ProduitsActifs = {PZX_KLX, PZX_CARNELIS, PZX_OV,
                                                PZX_CARNELISPRIMAIRE};
        o.AideContextuelleDyn.PaysDistributionActifs = {FRANCE,  ITALIE, BELGIQUE, SUISSE,
                                                        PAYSBAS, CANADA, USA};
        o.ApiCPRO.urlApiCPRO = urlcpro_Production;
        return o;
    }();
    // The reference stays valid until static destruction at exit, so callers may hold on to it.
    return d;
}

TypeOptionsCommunProduits& OptionsCommunProduits() {
    // This is a copy, so writing to the live record leaves the defaults untouched. Only the first
    // call copies; later calls return the record with whatever values it holds by then.
    static TypeOptionsCommunProduits o = OptionsCommunProduitsParDefaut();
    return o;
}

const TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternetParDefaut() {
    static const TypeOptionsCommunProduitsFichiersInternet d = [] {
        TypeOptionsCommunProduitsFichiersInternet o{};
        o.ActiverPolling = true;
        // This limit accompanies ActiverPolling above, which is on by default.
        o.DureeVieMaxPolling = 120;
        o.ActiverRegroupementJS = true;
        o.ActiverRegroupementCss = true;
        o.ActiverLectureRessource = true;
        o.TelechargementRessources.RepertoireImagesServeurLocal = u"images";
        return o;
    }();
    return d;
}

TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet() {
    // Calling the ParDefaut function here, instead of reading a global, guarantees that the
    // defaults exist before they are copied, whatever the order of static initialisation between
    // source files.
    static TypeOptionsCommunProduitsFichiersInternet o =
        OptionsCommunProduitsFichiersInternetParDefaut();
    return o;
}

const TypeOptionsCommunProduitsServeurHttp& OptionsCommunProduitsServeurHttpParDefaut() {
    static const TypeOptionsCommunProduitsServeurHttp d = [] {
        TypeOptionsCommunProduitsServeurHttp o{};
        o.AccueilENT_ChiffrerAttributPage = true;
        o.ActiverControleNavigateur = true;
        o.ActiverExportIcalSalles = true;
        // The address comes from the shared constants, so a change of host is made there and not
        // here.
        o.TelechargementClientPreconfigure.Url =
            AdressesParDefaut::kUrlTelechargementClientPreconfigure;
        return o;
    }();
    return d;
}

TypeOptionsCommunProduitsServeurHttp& OptionsCommunProduitsServeurHttp() {
    static TypeOptionsCommunProduitsServeurHttp o = OptionsCommunProduitsServeurHttpParDefaut();
    return o;
}

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits() {
    // The first argument is kept as an address, so binding reaches the live record itself; the
    // second is copied into the registry.
    InitialiserRTTI(&OptionsCommunProduits(), OptionsCommunProduitsParDefaut());
}
TOptionsWrapperCommunProduitsAS::TOptionsWrapperCommunProduitsAS() {
    // The member record was already value-initialised before this body runs, and InitialiserRTTI
    // does not copy the defaults into it. Until something fills it, DureeVieTicketService, for
    // one, can differ from the 30 held in the defaults.
    InitialiserRTTI(&FOptionsCommunProduit, OptionsCommunProduitsParDefaut());
}

TOptionsWrapperCommunProduitsFichiersInternet::TOptionsWrapperCommunProduitsFichiersInternet() {
    InitialiserRTTI(&OptionsCommunProduitsFichiersInternet(),
                    OptionsCommunProduitsFichiersInternetParDefaut());
}
TOptionsWrapperCommunProduitsFichiersInternetAS::TOptionsWrapperCommunProduitsFichiersInternetAS() {
    // FOptions belongs to the derived class, but its address is usable here because members are
    // constructed before the constructor's body.
    InitialiserRTTI(&FOptions, OptionsCommunProduitsFichiersInternetParDefaut());
}

TOptionsWrapperCommunProduitsServeurHttp::TOptionsWrapperCommunProduitsServeurHttp() {
    InitialiserRTTI(&OptionsCommunProduitsServeurHttp(),
                    OptionsCommunProduitsServeurHttpParDefaut());
}
TOptionsWrapperCommunProduitsServeurHttpAS::TOptionsWrapperCommunProduitsServeurHttpAS() {
    // The registry keeps the addresses of its own FOptions and of its own copy of the defaults; a
    // member-wise copy of the object would still point into the original.
    InitialiserRTTI(&FOptions, OptionsCommunProduitsServeurHttpParDefaut());
}

}  // namespace vx
