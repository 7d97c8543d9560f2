/*
 * Registers converters under names, runs them at two moments of a file's reading and hands out
 * number translators. The adding methods wrap an object in a TEntree, store it in FDictionnaire
 * and, according to the interfaces it answers to, note it in the post-read name list or in the
 * per-class lists. TraiterPostLecture walks the names and looks them up again in the map, while
 * TraiterPostTable goes straight to the counted references kept for one class. Those references
 * point at objects the map owns, so Supprimer and the destructor have to deal with both sides.
 */
#include "database/donnees/DictionnaireConvertisseurs.h"

#include "foundation/containers/ExceptionsConteneurs.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/serialiseurs/SerialisateurParametre.h"

namespace vx {

namespace {

// Null when AObjet is null or is not an interfaced object, since dynamic_cast gives null in both
// cases, and Supports is then not called.
template <Interface I>
RefPtr<I> InterfaceDe(TObject* AObjet) {
    auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet);
    return interfacable ? Supports<I>(interfacable) : nullptr;
}

}  // namespace

// --- TTranslateurCardinal -------------------------------------------------------------

void TTranslateurCardinal::AjouterTranslation(std::uint32_t AAncienneValeur,
                                              std::uint32_t ANouvelleValeur) {
    // emplace leaves a pair already present as it was: after 5 to 9, adding 5 to 12 raises and 5
    // still gives 9.
    if (!FTranslations.emplace(AAncienneValeur, ANouvelleValeur).second)
        LeverDoublonsNonAutorises();
}

std::uint32_t TTranslateurCardinal::Translater(std::uint32_t AAncienneValeur) {
    // Answered before the lookup, so a pair registered for 0 has no effect.
    if (AAncienneValeur == 0) return 0;
    auto it = FTranslations.find(AAncienneValeur);
    return it == FTranslations.end() ? 0 : it->second;
}

// --- TDictionnaireConvertisseurs --------------------------------------------------------

TDictionnaireConvertisseurs::TEntree TDictionnaireConvertisseurs::Entree(ObjetTenu AObjet) {
    TEntree entree;
    // Taken before the move below, after which AObjet no longer gives the object. Objects without
    // interfaces keep an empty Reference.
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet.get()))
        entree.Reference = RefPtr<IInterface>(interfacable->CommeInterface());
    entree.Objet = std::move(AObjet);
    return entree;
}

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() {
    // The per-class lists hold counted references to converters the map owns: they let go first,
    // while those objects still exist.
    FConvertisseursPostTable.clear();
    FDictionnaire.clear();
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const String& ANom,
                                                       ObjetTenu AConvertisseur) {
    // Built before InterfaceDe is asked anything: the entry's own reference is then still held
    // when the temporary one is released.
    TEntree entree = Entree(std::move(AConvertisseur));
    // Listed whatever becomes of the name: a second registration runs twice.
    if (InterfaceDe<IConvertisseurPostLecture>(entree.Objet.get()))
        FListeConvertisseursPostLecture.push_back(ANom);
    // A name already taken: the entry goes here, with its converter.
    FDictionnaire.try_emplace(ANom, std::move(entree));
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(
    const String& ANom, ObjetTenu ATranslateur, std::initializer_list<TClassXiCS> AExecuterApres) {
    TEntree entree = Entree(std::move(ATranslateur));
    // The classes given share one converter, and a class's list keeps the order of registration. A
    // converter without this interface is reachable by name but joins no list.
    if (RefPtr<IConvertisseurPostTable> post =
            InterfaceDe<IConvertisseurPostTable>(entree.Objet.get()))
        for (TClassXiCS classe : AExecuterApres) FConvertisseursPostTable[classe].push_back(post);
    FDictionnaire.try_emplace(ANom, std::move(entree));
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const String& ANom) {
    // The translator starts empty; its pairs come later through AjouterTranslation under the same
    // name.
    AjouterConvertisseur(ANom, ObjetTenu(Creer<TTranslateurCardinal>()));
}

// The strict lookup, for callers that need the name to exist; GetConvertisseur answers null
// instead. Both return a pointer the dictionary still owns, which Supprimer makes invalid.
TObject* TDictionnaireConvertisseurs::Existant(const String& ANom) const {
    auto it = FDictionnaire.find(ANom);
    if (it == FDictionnaire.end())
        throw EListError(DictionnaireConvertisseurs_RS_ConvertisseurInconnu_S, {ANom});
    return it->second.Objet.get();
}

TObject* TDictionnaireConvertisseurs::GetConvertisseur(const String& ANom) const {
    auto it = FDictionnaire.find(ANom);
    return it == FDictionnaire.end() ? nullptr : it->second.Objet.get();
}

void TDictionnaireConvertisseurs::AjouterTranslation(const String& ANom,
                                                     std::uint32_t AAncienneValeur,
                                                     std::uint32_t ANouvelleValeur) {
    // An unknown name raises in Existant, but a known converter that is no translator is passed
    // over in silence.
    if (auto t = InterfaceDe<ITranslateurCardinal>(Existant(ANom)))
        t->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

std::uint32_t TDictionnaireConvertisseurs::Translater(const String& ANom,
                                                      std::uint32_t AAncienneValeur) {
    auto t = InterfaceDe<ITranslateurCardinal>(Existant(ANom));
    // A result of 0 can therefore also mean that the converter of this name does not translate.
    return t ? t->Translater(AAncienneValeur) : 0;
}

void TDictionnaireConvertisseurs::Supprimer(const String& ANom) {
    auto it = FDictionnaire.find(ANom);
    if (it == FDictionnaire.end()) return;
    // Moved out so that the converter outlives its map entry: it is still needed to find its
    // references in the per-class lists. It goes at the end of the method, after post was
    // released. A name in the post-read list stays there, and TraiterPostLecture skips it while no
    // converter bears it.
    TEntree entree = std::move(it->second);
    FDictionnaire.erase(it);
    if (RefPtr<IConvertisseurPostTable> post =
            InterfaceDe<IConvertisseurPostTable>(entree.Objet.get()))
        for (auto& [classe, liste] : FConvertisseursPostTable) std::erase(liste, post);
}

RefPtr<IErreur> TDictionnaireConvertisseurs::TraiterPostLecture() {
    RefPtr<IResultat> resultat;
    const String titre = ChargerChaineRessource(DictionnaireConvertisseurs_RS_TitrePostLecture);
    for (const String& nom : FListeConvertisseursPostLecture) {
        RefPtr<IConvertisseurPostLecture> c =
            InterfaceDe<IConvertisseurPostLecture>(GetConvertisseur(nom));
        // The name may have been removed since it was listed.
        if (!c) continue;
        RefPtr<IErreur> erreur;
        // An Exception becomes an error carrying its message, so the converters that follow still
        // run.
        try {
            erreur = c->ExecuterPostLecture();
        } catch (const Exception& E) {
            erreur = RefPtr<IErreur>(Creer<TErreur>(String(E.Message())));
        }
        AccumulerErreurResultat(erreur.get(), resultat, titre);
    }
    return Supports<IErreur>(resultat);
}

RefPtr<IResultat> TDictionnaireConvertisseurs::TraiterPostTable(TClassXiCS AXiClass) {
    RefPtr<IResultat> resultat;
    auto it = FConvertisseursPostTable.find(AXiClass);
    if (it == FConvertisseursPostTable.end()) return nullptr;
    // A copy: a converter may register others.
    const auto convertisseurs = it->second;
    // The copy has its own references, and converters added to this class during the loop run from
    // the next call on.
    for (const auto& c : convertisseurs) {
        // Nothing is caught here: an exception ends the loop, and the results gathered so far are
        // lost with it.
        RefPtr<IResultat> r = c->ExecuterPostTable(AXiClass);
        AccumulerErreurResultat(r.get(), resultat,
                                ChargerChaineRessource(DictionnaireConvertisseurs_RS_Erreurs));
    }
    return resultat;
}

}  // namespace vx
