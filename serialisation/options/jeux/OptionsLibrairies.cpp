/*
 * Defines the defaults of the lower layers' options, the live record that starts as a copy of
 * them, and the two registries bound to the live or to a private record. This live record depends
 * on no other option set, which lets the debug set consult it while building its own.
 */
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

const TypeOptionsLibrairies& OptionsLibrairiesParDefaut() {
    static const TypeOptionsLibrairies d = [] {
        TypeOptionsLibrairies o{};
        o.xi.decalagenumeros = cDecalageAucun;
        o.xi.IgnoreCheckCurrent = true;
        o.xi.autoriseZeroDansMasqueRecherche = true;
        o.xi.SeuilSuppressionMultiple = 20;
        o.assertions.OptionAssertThreadPrincipal = cAssertStd;
        o.assertions.OptionAssertAutreThread = cAssertStd;
        // The field is given a negative value explicitly, so its type has to stay signed.
        o.resultatbase.profondeurpileappels = -1;
        o.serveurhttp.ActiverKeepAlive = true;
        o.reseau.TaillePaquetsFlux = 64;
        o.Interlocuteur.DelaiAttenteMax = 300000;
        o.GestionTransfertFlux.OptimisationCacheActivee = true;
        o.GuiVelmont.DelaiEditabiliteDoubleClicMultilignes = 160;
        o.ComparaisonsParIcu = true;
        o.GestionThemesVCL.themeactif = true;
        o.GestionThemesVCL.fichier = u"ImplGestionSkin_Theme.vsf";
        o.SuggestionSaisieFormatRNVP.Afficher = true;
        o.AutoriserParseurListeAutomatique = true;
        return o;
    }();
    return d;
}

TypeOptionsLibrairies& OptionsLibrairies() {
    // Copied once, at first use; code that reads an option before the start-up loading sees the
    // default.
    static TypeOptionsLibrairies o = OptionsLibrairiesParDefaut();
    return o;
}

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() {
    InitialiserRTTI(&OptionsLibrairies(), OptionsLibrairiesParDefaut());
}

TOptionsWrapperLibrairiesAS::TOptionsWrapperLibrairiesAS() {
    // Only the comparison values come from the defaults here; FOptionsLibrairies itself keeps its
    // initial state.
    InitialiserRTTI(&FOptionsLibrairies, OptionsLibrairiesParDefaut());
}

}  // namespace vx
