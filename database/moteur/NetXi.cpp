/*
 * Moves one table's articles between the in-memory table FTable and a formatter's stream, and
 * surrounds changes to that table with hooks and journalling. On writing, Serialiser settles
 * FNombreArticles, EcrireEntete writes it after the identifier counter, and EcrireDonnees writes
 * the articles, a marker ahead of each body. Reading mirrors this: LireEntete must run before
 * LireDonnees, which loops on the count it read. A record passes through the one context given by
 * GetContexteArticle, so articles are handled one at a time. Local changes arrive through the
 * relay at Creer, Modifier and Supprimer, which may refuse by exception, while commands go through
 * TraiterCommandeArticle and TraiterCommandeSuppression, where the hooks' exceptions are ignored.
 */
#include "database/netxi/NetXi.h"

#include <algorithm>

#include "database/base/GestionArticlesInitiauxEtCommandes.h"
#include "database/commandes/CommandeModificationArticle.h"
#include "database/donnees/DictionnaireConvertisseurs.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "database/resultats/ResultatsBase.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/FormatageResultat.h"

namespace vx {

namespace {

String Texte(const ChaineRessource& ARes, ArgsFormat AArgs = {}) {
    return Format(ChargerChaineRessource(ARes), AArgs);
}

RefPtr<IResultat> Erreur(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

// The table's delegate: forwards to the item while it lives. The table holds
// the relay, not the item, so that item and table do not keep each other.
class TRelaisPersistanceNetXi : public Implements<TObjetInterfacable, IPersistanceXi> {
public:
    explicit TRelaisPersistanceNetXi(TNetXi* ANetXi) : FNetXi(ANetXi) {}
    std::uint32_t Creer(void* AArticle) override { return NetXi().Creer(AArticle); }
    void Modifier(std::uint32_t ANumero, void* AArticle) override {
        NetXi().Modifier(ANumero, AArticle);
    }
    void Supprimer(std::span<const std::uint32_t> ANumeros) override {
        NetXi().Supprimer(ANumeros);
    }
    String GetNom() override { return NetXi().GetNom(); }
    // Called by the item's destructor. The table or another holder may still have a reference to
    // the relay, and from here on a forwarded call throws instead of following a dangling pointer.
    void Oublier() { FNetXi = nullptr; }

private:
    TNetXi& NetXi() {
        if (!FNetXi) throw Exception(u"Table persistante libérée");
        return *FNetXi;
    }
    TNetXi* FNetXi;
};

// The text of the hook that refused the last change (empty when none).
String TexteRefus(const TXiClientServeur_* ATable) {
    THookXi* hook = ATable->GetHookRefus();
    // An index can describe itself; another kind of hook is known only by its class name. The cast
    // of a null hook gives null, so the case without a hook falls through to the empty string.
    if (auto* index = dynamic_cast<TIndexXi*>(hook)) return index->ToString();
    return hook ? hook->ClassName() : String();
}

// Articles written before a large table's share of the stream is reserved.
constexpr std::int32_t kArticlesEstimation = 1024;

// A large table's articles grow the stream they are written to by doubling:
// each growth copies what is written into new memory. Once its first
// articles are written, the rest is reserved at their mean size, with a
// margin for longer ones.
void ReserverSuite(TStream& AFlux, std::int64_t ADebut, std::int32_t AEcrits, std::size_t ANombre) {
    const std::int64_t position = AFlux.GetPosition();
    // The mean is rounded up by adding 1, which also keeps it above zero. With 1024 articles
    // written in 102400 bytes the mean is 101; for 4096 articles in all, 3072 remain, so 310272
    // bytes are reserved plus a sixteenth, 19392. AEcrits must not be zero.
    const std::int64_t moyenne = (position - ADebut) / AEcrits + 1;
    const auto reste = static_cast<std::int64_t>(ANombre) - AEcrits;
    AFlux.AjusterCapacite(position + reste * moyenne + reste * moyenne / 16);
}

}  // namespace

// --- TActionPostLectureArticle ----------------------------------------------------------

void TActionPostLectureArticle::DoExecuter(RefPtr<IErreur>& AErreur, std::uint32_t ANumeroArticle) {
    // Turns an exception of the action into an error result, so that one failing action does not
    // keep LireArticleDans from running the next ones. AErreur is cleared first: an inactive
    // action leaves it null, which the caller takes as no error.
    AErreur = nullptr;
    if (!FActif) return;
    try {
        Executer(AErreur, ANumeroArticle);
    } catch (const Exception& E) {
        AErreur = RefPtr<IErreur>(Creer<TErreur>(
            ChargerChaineRessource(NetXi_RS_ExceptionActionPostLecture) + E.Message()));
    }
}

// --- TNetXi ------------------------------------------------------------------------------

TNetXi::TNetXi(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* ATable, String ANom,
               RefPtr<ISessionDeTravail> ASession, std::initializer_list<std::uint32_t> AVersion,
               std::int32_t ATailleMoyenne, bool ACacheServeurOptimise,
               PChiffreurBase AChiffreurBase, bool APersistanceChiffree,
               TypeSensibiliteDonnees ASensibiliteDonnees)
    : TCustomNetTable(ANetBase, std::move(ANom), AVersion, std::move(AChiffreurBase),
                      APersistanceChiffree, ASensibiliteDonnees),
      FTable(ATable),
      FBaseXi(ABaseXi),
      FSession(std::move(ASession)),
      FArticlesParBloc(std::max<std::int32_t>(16384 / (ATailleMoyenne + 4), 1)),
      FCacheServeurOptimise(ACacheServeurOptimise) {
    // A secondary copy installs no delegate, so its table does not reach Creer, Modifier and
    // Supprimer through a relay. FRelais then stays null, which is what the destructor tests.
    if (FTable && !OptionCopieSecondaire()) {
        FRelais = RefPtr<IPersistanceXi>(vx::Creer<TRelaisPersistanceNetXi>(this));
        FTable->SetDelegueOperations(FRelais);
    }
}

TNetXi::~TNetXi() {
    FActionsPostLecture.clear();
    if (FRelais) {
        static_cast<TRelaisPersistanceNetXi*>(FRelais.get())->Oublier();
        // The delegate is withdrawn only if it is still this item's relay; one installed since by
        // another owner is left in place. FTable is used here, so a table that is set must outlive
        // the item.
        if (FTable && FTable->GetDelegueOperations() == FRelais)
            FTable->SetDelegueOperations(nullptr);
    }
}

bool TNetXi::OptionCopieSecondaire() {
    return GetInfosNetBase() && (GetInfosNetBase()->GetOptions() & kOptionCopieSecondaire);
}

void TNetXi::AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction) {
    FActionsPostLecture.push_back(std::move(AAction));
}

String TNetXi::GetTexteArticleInexistant() {
    return Texte(NetXi_RS_ArticleInexistant_SS, {GetNom(), ClassName()});
}

String TNetXi::GetNomClasseTable() {
    return FTable ? FTable->ClassName() : String();
}

void TNetXi::AjouterErreurConversionLecture(RefPtr<IResultat>& AResultat, const String& AMessage) {
    AccumulerErreurResultat(
        Erreur(AMessage).get(), AResultat,
        Texte(NetXi_RS_ErreurConversionDeserialisation_SS, {GetNom(), ClassName()}));
}

void TNetXi::AjouterErreurConversionEcriture(RefPtr<IResultat>& AResultat, const String& AMessage) {
    AccumulerErreurResultat(Erreur(AMessage).get(), AResultat,
                            Texte(NetXi_RS_ErreurConversionSerialisation_S, {GetNom()}));
}

// Raises the counter to at least AIdent, so that Creer, which hands out the counter plus one, does
// not give again an identifier that came from a stream or a command. With the counter at 10,
// identifier 12 moves it to 12 and identifier 7 leaves it at 10. FTable must not be null.
void TNetXi::Relever(std::uint32_t AIdent) {
    // The counter holds an unsigned identifier in a signed field: compared
    // as what it holds, or identifiers past 2^31 would let it go back.
    if (AIdent > static_cast<std::uint32_t>(FTable->GetDernierIdent()))
        FTable->SetDernierIdent(static_cast<std::int32_t>(AIdent));
}

void TNetXi::TenirSession() {
    if (FSession) FSession->DebuterSession(0, 0, 0);
}

// --- Writing ----------------------------------------------------------------------------

void TNetXi::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    // In partial sending, only the identifiers that still have an article
    // are written: the count says so, or a reader would take the next
    // section's bytes for the missing entries.
    if (GetActif()) {
        // Recounted at each call, as articles may have gone since the identifiers were listed. For
        // the list 5, 9, 12 where 9 no longer has an article, the count is 2.
        FNombreArticles = 0;
        for (std::uint32_t ident : FIdentsEnvoiPartiel)
            if (FTable && FTable->GetNumeroDIdent(ident) != 0) ++FNombreArticles;
    } else {
        FNombreArticles = GetNombreArticles();
    }
    TCustomNetTable::Serialiser(AFormateur, AFormat);
}

RefPtr<IResultat> TNetXi::EcrireEntete(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    // LireEntete reads these two values in the same order and with the same widths; a change here
    // has to be made there too.
    AFormateur->WriteCardinal(FTable ? static_cast<std::uint32_t>(FTable->GetDernierIdent()) : 0);
    AFormateur->WriteInteger(FNombreArticles);
    return nullptr;
}

RefPtr<IResultat> TNetXi::EcrireDonnees(IFormatter* AFormateur,
                                        TypeClasseFormatSerialisation AFormat) {
    if (!AFormateur || !FTable) return nullptr;
    // The articles' clear records pass through one buffer, kept from one
    // article to the next: given back once the section is written.
    TGardeSortie liberer([this] {
        if (GetInfosArticle().PersistanceChiffree) GetFluxChiffre()->Clear();
    });
    RefPtr<IResultat> resultat;
    const String titre = Texte(NetXi_RS_ErreurEcritureDonnees_S, {GetNom()});
    // A result returned for one article is accumulated and the section goes on. An exception from
    // the article's body is not caught here and ends the whole section.
    auto ecrire = [&](std::uint32_t ANumero, std::int32_t ARang) {
        RefPtr<IResultat> r;
        EcrireArticle(r, AFormateur, AFormat, ANumero, ARang);
        AccumulerErreurResultat(r.get(), resultat, titre);
    };
    if (GetActif()) {
        // The same test as in Serialiser, which produced the count already written in the header:
        // the table must not change between the two. These articles carry rank 0, since only a
        // full writing numbers them.
        for (std::uint32_t ident : FIdentsEnvoiPartiel)
            if (std::uint32_t numero = FTable->GetNumeroDIdent(ident)) ecrire(numero, 0);
        return resultat;
    }
    TNumerosXi numeros = FTable->GetNumerosArticles();
    // Pairs sort on their first member, the identifier, so the output order does not depend on the
    // numbers the table gave. Numbers 1, 2 and 3 holding identifiers 30, 10 and 20 are written in
    // the order 2, 3, 1.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> parIdent;
    parIdent.reserve(numeros.size());
    for (std::uint32_t n : numeros) parIdent.emplace_back(FTable->GetIdentDeNumero(n), n);
    std::sort(parIdent.begin(), parIdent.end());
    std::int32_t rang = 0;
    TStream* flux = AFormateur->GetFlux();
    const std::int64_t debut = flux ? flux->GetPosition() : 0;
    for (const auto& [ident, numero] : parIdent) {
        // The rank rises even for an article that could not be written, because its marker still
        // takes an entry in the section. The reservation below happens once, at rank 1024, and
        // only for tables of at least 4096 articles.
        ecrire(numero, ++rang);
        if (rang == kArticlesEstimation && flux &&
            parIdent.size() >= 4 * static_cast<std::size_t>(kArticlesEstimation))
            ReserverSuite(*flux, debut, rang, parIdent.size());
    }
    // The header already announced FNombreArticles entries and the reader will loop exactly that
    // many times. A different number would make it stop short or read past the section, so the
    // writing fails instead.
    if (rang != FNombreArticles)
        throw EExceptionEcritureFichier(Erreur(Texte(NetXi_RS_ErreurNombreArticlesEcrits)));
    return resultat;
}

void TNetXi::EcrireArticle(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat, std::uint32_t ANumero,
                           std::int32_t ARang) {
    AResultat = nullptr;
    const std::int64_t debut = AFormateur->GetFlux()->GetPosition();
    const void* article = TCustomXi::GetContenu(FTable, ANumero);
    if (!article) {
        // The marker is written even without an article: it holds the entry's place, so the number
        // of entries still matches the header.
        AFormateur->WriteCardinal(kMarqueurArticleNonEcrit);
        AResultat = Erreur(Texte(NetXi_RS_DemandeEcritureArticleInexistant));
        RefPtr<ITraceurArticleNonEcrit> traceur;
        if (FBaseXi && FBaseXi->Extensions().TryGet(traceur)) {
            try {
                traceur->ArticleNonEcrit(this, ANumero);
            } catch (const Exception&) {
                // The tracer's failure adds nothing to the missing article.
            }
        }
        return;
    }
    const std::uint32_t ident = FTable->GetIdent(article);
    bool echec = false;
    // All that can refuse the article by itself is done before the marker is written. A failure
    // here can then still be stored as an unwritten entry with no body, and the following articles
    // are not affected.
    try {
        if (TXiClientServeur_::EstIdentLocal(ident))
            throw EExceptionSerialisationArticle(
                Erreur(Texte(NetXi_RS_ArticleLocalPour) + FTable->ClassName()));
        PreparerEcriture(AResultat, article, GetContexteArticle(), 1, ANumero);
    } catch (const EExceptionSerialisationArticle& E) {
        AResultat = Erreur(E.Message());
        echec = true;
    } catch (const Exception& E) {
        AResultat = Erreur(Texte(NetXi_RS_ExceptionEgale) + E.Message());
        echec = true;
    }
    AFormateur->WriteCardinal(echec ? kMarqueurArticleNonEcrit : kMarqueurArticleEcrit);
    // Outside the try on purpose of order: the marker already promises a body, so a failure from
    // here on can no longer be turned into an unwritten entry and has to pass to the caller.
    if (!echec) EcrireCorpsArticle(AFormateur, AFormat, GetContexteArticle());
    // The block runs from the marker to the end of the body. It is declared for a refused article
    // too, where it covers the marker alone, but not for a number without content, which returned
    // above.
    if (FGestionDefinitionsBlocs)
        FGestionDefinitionsBlocs->DefinirBloc(this, debut, AFormateur->GetFlux()->GetPosition(),
                                              ident, ARang, FNombreArticles);
}

void TNetXi::EcrireEnregistrement(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                  TConteneurParametre* AContexte) {
    // The binary formatter's records are written from where they lie when
    // their shape allows it (the reading's own steps); the serialiser
    // writes the rest.
    const TLecteurArticleDirect* direct = GetLecteurArticleDirect();
    // PeutEcrire limits direct writing only: LireEnregistrement does not ask it. A record written
    // here by the serialiser may thus be read back directly, so both ways have to keep the same
    // byte layout.
    auto* binaire =
        direct && direct->PeutEcrire() ? dynamic_cast<TBinaryFormatter*>(AFormateur) : nullptr;
    if (binaire)
        direct->Ecrire(AContexte->GetAdresseValeur(), binaire);
    else
        GetSerialisateurArticle()->SerialiserValeur(AContexte, AFormateur, AFormat, false);
}

void TNetXi::EcrireCorpsArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                TConteneurParametre* AContexte) {
    const bool chiffre = GetInfosArticle().PersistanceChiffree;
    try {
        if (chiffre) {
            // An encrypted record is first written whole into a memory stream, then encrypted as
            // one block and stored as a byte array. The inner formatter takes the outer one's
            // encoding, as LireCorpsArticle does, so that both directions agree on it.
            TBinaryFormatter* interne = GetFormateurChiffre();
            interne->ChangerEncodage(AFormateur->GetEncoding());
            // Emptied, its room kept: written over by this record.
            GetFluxChiffre()->SetSize(0);
            EcrireEnregistrement(interne, AFormat, AContexte);
            TMemoryStream* flux = GetFluxChiffre();
            // Bounded by the size and not by the room kept: after a record of 200 bytes, one of 80
            // gives exactly 80 bytes to encrypt.
            const Octets clair(flux->Memoire(), flux->Memoire() + flux->GetSize());
            AFormateur->WriteBytes(GetInfosArticle().ChiffreurBase->ChiffrerBloc(
                clair, static_cast<int>(GetInfosArticle().SensibiliteDonnees)));
        } else {
            EcrireEnregistrement(AFormateur, AFormat, AContexte);
        }
    } catch (const Exception& E) {
        // The clear record is dropped before the exception leaves. Whatever the cause, it is
        // rethrown as a writing error, since the stream may already hold part of this article.
        if (chiffre) GetFluxChiffre()->Clear();
        throw EExceptionEcritureFichier(Erreur(E.Message()));
    }
    if (chiffre) GetFluxChiffre()->SetSize(0);
}

// --- Reading ----------------------------------------------------------------------------

RefPtr<IResultat> TNetXi::LireEntete(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    const std::uint32_t dernier = AFormateur->ReadCardinal();
    FNombreArticles = AFormateur->ReadInteger();
    if (FTable) {
        // Articles made before the section is read (an older file's records
        // turned into articles of this table) keep their idents: the
        // counter must not go back below them.
        const auto actuel = static_cast<std::uint32_t>(FTable->GetDernierIdent());
        // With articles present, a counter at 50 and a header giving 40, 50 is kept. With an empty
        // table the header's 40 is taken, even if the counter stood higher.
        const bool garder = FTable->GetNombreArticles() > 0 && actuel > dernier;
        FTable->SetDernierIdent(static_cast<std::int32_t>(garder ? actuel : dernier));
    }
    // Articles already present are accepted only when the section itself is empty; otherwise the
    // two sets could collide on identifiers or keys. The check comes after both header values have
    // been read, as it needs the count.
    if (FTable && FTable->GetNombreArticles() > 0 && FNombreArticles != 0)
        throw EExceptionLectureFichier(Erreur(Texte(NetXi_RS_LectureTableContenantArticles)));
    return nullptr;
}

RefPtr<IResultat> TNetXi::LireDonnees(IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) {
    RefPtr<IResultat> resultat;
    const String titre = Texte(NetXi_RS_ErreurChargement_S, {GetNom()});
    // The table's indexes may sort the section's entries once rather than
    // search a place for each.
    TXiClientServeur_* const charge = FNombreArticles > 1 ? FTable : nullptr;
    if (charge) charge->DebuterChargement(FNombreArticles);
    // Ends the loading mode on an exception as well, so that the table is not left in it when an
    // article stops the reading. A section of zero or one article never enters that mode.
    TGardeSortie fin([charge] {
        if (charge) charge->TerminerChargement();
    });
    for (std::int32_t rang = 1; rang <= FNombreArticles; ++rang) {
        RefPtr<IResultat> r;
        LireArticle(r, AFormateur, AFormat, rang);
        // Past the limit, further errors are dropped but the loop continues: the remaining
        // articles still have to be loaded and their bytes consumed.
        if (r && (!resultat || resultat->NombreResultats() < kMaxErreursLectureTable))
            AccumulerErreurResultat(r.get(), resultat, titre);
    }
    return resultat;
}

void TNetXi::LireArticle(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                         TypeClasseFormatSerialisation AFormat, std::int32_t ARang) {
    AResultat = nullptr;
    TContenuTemporaire temporaire(FTable, true);
    const std::int64_t debut = AFormateur->GetFlux()->GetPosition();
    const std::uint32_t marqueur = AFormateur->ReadCardinal();
    // No body follows this marker, so returning here leaves the stream on the next entry. The base
    // is flagged because its content now differs from what the file announced.
    if (marqueur == kMarqueurArticleNonEcrit) {
        if (FGestionDefinitionsBlocs) FGestionDefinitionsBlocs->ArticleNonEcrit(0);
        if (GetInfosNetBase())
            GetInfosNetBase()->AjouterEtat(EtatNetBase::ContenuDifferentDuFichier);
        AResultat = Erreur(Texte(NetXi_RS_ArticleNonEcrit_S, {GetNom()}));
        return;
    }
    // Any other value means that the stream is no longer at the start of an entry. Bodies have no
    // common length to skip by, so the reading cannot resume at the next article and stops.
    if (marqueur != kMarqueurArticleEcrit)
        throw EExceptionLectureFichier(Erreur(Texte(NetXi_RS_CanaryNonVerifie_S, {GetNom()})));
    try {
        LireArticleDans(AResultat, AFormateur, AFormat, ARang, temporaire.get(), debut);
    } catch (const EExceptionDeserialisationArticle& E) {
        // An article that fails to deserialise becomes an error of its own and LireDonnees goes on
        // with the next one. The attached result's message is preferred to the exception's when
        // there is one.
        const String message = E.Resultat() ? E.Resultat()->GetMessage() : String(E.Message());
        AccumulerErreurResultat(Erreur(message).get(), AResultat,
                                Texte(NetXi_RS_ErreurConvertion_S, {GetNom()}));
    }
}

void TNetXi::LireArticleDans(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat, std::int32_t ARang,
                             void* AArticle, std::int64_t ADebut) {
    // Formatted only for an article in error: most have none.
    auto accumuler = [&](IResultat* AErreur) {
        if (AErreur)
            AccumulerErreurResultat(AErreur, AResultat,
                                    Texte(NetXi_RS_ErreurConvertion_S, {GetNom()}));
    };
    // The body is read completely before anything is decided about the article. The early returns
    // below can therefore abandon it with the stream already at the next entry, and without a
    // table the section is still consumed.
    LireCorpsArticle(AFormateur, AFormat, GetContexteArticle());
    if (FTable) FTable->InitialiserContenu(AArticle);
    for (auto& action : FActionsPostLecture) action->Init();
    RefPtr<IResultat> conversion;
    ConvertirLu(conversion, GetContexteArticle(), AArticle, 0);
    if (!FTable) return;
    const std::uint32_t ident = FTable->GetIdent(AArticle);
    if (FGestionDefinitionsBlocs)
        FGestionDefinitionsBlocs->DefinirBloc(this, ADebut, AFormateur->GetFlux()->GetPosition(),
                                              ident, ARang, FNombreArticles);
    // The conversion may ask for the article to be left out: it is then not added and no error is
    // reported. Its block has already been declared, since its bytes are in the file.
    if (Supports<IAbandonLectureArticle>(conversion)) return;
    accumuler(conversion.get());
    if (ident == 0) {
        accumuler(Erreur(Texte(NetXi_RS_IdentZero_S, {GetNom()})).get());
        return;
    }
    // Done before the article is added, so the identifier of an article the table then refuses is
    // not handed out again either.
    Relever(ident);
    // The record read is not needed once it is the article's: moved, not
    // copied (a refused one is left as it was).
    std::uint32_t numero = FTable->AjouterEnDeplacant(AArticle);
    if (numero == 0) {
        // The refusing hook gets one chance to change the article's key, followed by a single new
        // attempt. If that fails too, the article is reported and left out, and the loading
        // continues.
        THookXi* hook = FTable->GetHookRefus();
        if (hook && hook->RendreCleUnique(AArticle)) numero = FTable->AjouterEnDeplacant(AArticle);
    }
    if (numero == 0) {
        const String texte =
            Texte(NetXi_RS_ErreurCreationLecture_SS, {GetNom(), TexteRefus(FTable)});
        AccumulerErreurResultat(Erreur(texte).get(), AResultat, texte);
        return;
    }
    RefPtr<IResultat> apresChargement;
    // The article's content was moved into the table, so the stored content is passed here and
    // AArticle must not be relied on any more. The record as read is still in the context.
    ApresChargementArticle(apresChargement, GetContexteArticle()->GetAdresseValeur(), numero,
                           FTable->GetContenuDirect(numero));
    for (auto& action : FActionsPostLecture) {
        RefPtr<IErreur> erreur;
        action->DoExecuter(erreur, numero);
        accumuler(erreur.get());
    }
    accumuler(apresChargement.get());
}

void TNetXi::LireEnregistrement(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                TConteneurParametre* AContexte) {
    // The binary formatter's records go straight into their memory when
    // their shape allows it; the serialiser reads the rest.
    const TLecteurArticleDirect* direct = GetLecteurArticleDirect();
    // The context's value is overwritten by the next record, so whatever is needed from it has to
    // be taken before another article is read.
    auto* binaire = direct ? dynamic_cast<TBinaryFormatter*>(AFormateur) : nullptr;
    if (binaire)
        direct->Lire(AContexte->GetAdresseValeur(), binaire);
    else
        GetSerialisateurArticle()->DeserialiserValeur(AContexte, AFormateur, AFormat, false);
}

void TNetXi::LireCorpsArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                              TConteneurParametre* AContexte) {
    const bool chiffre = GetInfosArticle().PersistanceChiffree;
    try {
        if (chiffre) {
            const Octets chiffres = AFormateur->ReadBytes();
            const Octets clair = GetInfosArticle().ChiffreurBase->DechiffrerBloc(
                chiffres, kNiveauStocke, static_cast<int>(GetInfosArticle().SensibiliteDonnees));
            TMemoryStream* flux = GetFluxChiffre();
            flux->Clear();
            flux->WriteBuffer(clair.data(), static_cast<std::int64_t>(clair.size()));
            // Writing left the position at the end; without this the inner formatter would find
            // nothing to read.
            flux->SetPosition(0);
            TBinaryFormatter* interne = GetFormateurChiffre();
            interne->ChangerEncodage(AFormateur->GetEncoding());
            LireEnregistrement(interne, AFormat, AContexte);
        } else {
            LireEnregistrement(AFormateur, AFormat, AContexte);
        }
    } catch (const Exception&) {
        // The decrypted record is cleared on failure as after success. The exception thrown next
        // replaces the cause and carries no message from it.
        if (chiffre) GetFluxChiffre()->Clear();
        throw EExceptionLectureFichier();
    }
    if (chiffre) GetFluxChiffre()->Clear();
}

RefPtr<IResultat> TNetXi::ApresLecture() {
    if (!FTable) return nullptr;
    // Initial articles are handled before the converters' end-of-table step, so that step works on
    // a table in which they have been taken into account.
    if (FBaseXi)
        FBaseXi->GererArticlesInitiaux(FTable->ClasseTable(),
                                       GetInfosNetBase() && GetInfosNetBase()->EstEnConversion());
    RefPtr<IResultat> resultat;
    if (GetConvertisseurs()) {
        RefPtr<IResultat> r = GetConvertisseurs()->TraiterPostTable(FTable->ClasseTable());
        AccumulerErreurResultat(r.get(), resultat,
                                Texte(NetXi_RS_ErreurConvertisseursPostTable_S, {GetNom()}));
    }
    return resultat;
}

// --- The table's operations --------------------------------------------------------------

template <class R>
void TNetXi::LeverRefus(std::int32_t AErreurHook) {
    // Callers continue as if this did not return: Creer has no other exit for a null number. The
    // index text is added only when the table's last error is the one the caller expects, so a
    // hook kept from an earlier refusal is not blamed for another failure.
    RefPtr<R> refus(vx::Creer<R>());
    refus->SetTable(this);
    // The index that refused, when a hook refused the change.
    if (FTable->GetDerniereErreur() == AErreurHook && FTable->GetHookRefus())
        refus->SetTexteIndex(TexteRefus(FTable));
    refus->CreerException()->Lever();
}

std::uint32_t TNetXi::Creer(void* AArticle) {
    const std::uint32_t ident = static_cast<std::uint32_t>(FTable->GetDernierIdent()) + 1;
    FTable->SetIdent(AArticle, ident);
    // The hook runs with the identifier already in the article, and before the table changes, so
    // its exception cancels the creation with nothing to undo. With the counter at 41 the article
    // gets 42; after a refusal the next attempt gets 42 again.
    AvantCreation(AArticle, ident);
    const std::uint32_t numero = FTable->Ajouter(AArticle);
    // A refused article gives its identifier back: the counter did not move.
    if (numero == 0) LeverRefus<TResultatBaseCreationImpossible>(cXiAjoutRefuse);
    FTable->SetDernierIdent(static_cast<std::int32_t>(ident));
    JournaliserCreation(numero);
    TenirSession();
    ApresCreation(numero);
    // Read back last, so the caller's buffer shows the article as the table holds it once the
    // later hook has run.
    FTable->LireArticle(numero, AArticle);
    return numero;
}

void TNetXi::Modifier(std::uint32_t ANumero, void* AArticle) {
    AvantModification(ANumero, AArticle);
    // The check comes first and a refusal there skips the change. The qualified call runs
    // TCustomXi's own Modifier without virtual dispatch, which is why PeutModifier is called
    // explicitly.
    if (!FTable->PeutModifier(ANumero, AArticle, kModifReferencesValides) ||
        !FTable->TCustomXi::Modifier(ANumero, AArticle))
        LeverRefus<TResultatBaseModificationImpossible>(cXiModificationRefusee);
    JournaliserModification(ANumero);
    TenirSession();
    ApresModification(ANumero);
    FTable->LireArticle(ANumero, AArticle);
}

void TNetXi::Supprimer(std::span<const std::uint32_t> ANumeros) {
    // A hook that refuses beforehand stops everything: nothing deleted, nothing sent.
    AvantSuppression(ANumeros);
    // Prepared while the articles still exist, as they can no longer be read once deleted. The
    // returned function, which may be empty, runs only after the deletion has succeeded, so a
    // refused deletion emits nothing.
    std::function<void()> emission = JournaliserSuppression(ANumeros);
    if (!FTable->Supprimer(ANumeros)) {
        RefPtr<TResultatBaseSuppressionImpossible> refus(
            vx::Creer<TResultatBaseSuppressionImpossible>());
        refus->SetTable(this);
        refus->CreerException()->Lever();
    }
    if (emission) emission();
    TenirSession();
    ApresSuppression(ANumeros);
}

// --- Article commands --------------------------------------------------------------------

RefPtr<IResultat> TNetXi::TraiterCommande(TCommandeModification* ACommande) {
    auto* commande = dynamic_cast<TCommandeModificationArticle*>(ACommande);
    // Another kind of command gives a null result, the same answer as an article command applied
    // without error.
    if (!commande) return nullptr;
    RefPtr<IResultat> resultat;
    commande->Appliquer(resultat, this);
    return resultat;
}

void TNetXi::TraiterCommandeArticle(RefPtr<IResultat>& AResultat, TConteneurParametre* AContexte,
                                    std::uint8_t AGenre, std::uint32_t AIdent) {
    AResultat = nullptr;
    if (!FTable) return;
    const bool enLecture = GetInfosNetBase() && (GetInfosNetBase()->GetEtats() & 1u);
    const bool creation = AGenre == 0;
    // While bit 0 of the base's state is set, a creation conflicts with a table that has initial
    // articles of its own, and is stopped by a dedicated exception before anything is touched.
    if (enLecture && creation && FBaseXi) {
        auto* suivi =
            static_cast<TGestionArticlesInitiauxEtCommandes*>(FBaseXi->ObjetsParClasse().Get_(
                &TGestionArticlesInitiauxEtCommandes::ClasseStatique(), false));
        if (suivi && !suivi->EstSansArticlesInitiaux(FTable->ClasseTable()))
            throw EExceptionLectureConflitCommandeCreationArticleInitial();
    }
    std::uint32_t numero = 0;
    if (!creation) {
        numero = FTable->GetNumeroDIdent(AIdent);
        // A modification of an article that no longer exists is dropped without an error:
        // AResultat stays null.
        if (numero == 0) return;
    }
    TContenuTemporaire temporaire(FTable, true);
    void* article = temporaire.get();
    if (creation)
        FTable->InitialiserContenu(article);
    else
        FTable->LireArticle(numero, article);
    // A creation is converted onto initialised content, a modification onto the article's current
    // content, so values the conversion does not touch are kept.
    ConvertirLu(AResultat, AContexte, article, AGenre);
    // Outside that state a creation must convert without any result, or the client has to stop. A
    // modification with a conversion result is still applied, and the result is returned to the
    // caller.
    if (!enLecture && creation && AResultat)
        throw EExceptionArretClientNecessaire(Erreur(FormaterResultat(AResultat.get())));
    if (!enLecture) {
        try {
            creation ? AvantCreation(article, 0) : AvantModification(numero, article);
        } catch (const Exception&) {
            // The change comes from elsewhere and is applied whatever the hook says.
        }
    }
    auto apres = [&](std::uint32_t ANumero, bool ACreation) {
        if (!enLecture) {
            try {
                ACreation ? ApresCreation(ANumero) : ApresModification(ANumero);
            } catch (const Exception&) {
            }
        } else {
            RefPtr<IResultat> ignore;
            ApresChargementArticle(ignore, AContexte->GetAdresseValeur(), ANumero, article);
        }
    };
    if (creation) {
        // Unlike in Creer, no identifier is assigned: the article keeps the one it has after
        // conversion, and the counter is raised to it afterwards.
        const std::uint32_t nouveau = FTable->Ajouter(article);
        if (nouveau == 0) {
            AResultat = Erreur(Texte(NetXi_RS_TraiterCommandeErreurCreation,
                                     {GetNom(), -FTable->GetDerniereErreur()}));
            return;
        }
        Relever(FTable->GetIdent(article));
        apres(nouveau, true);
        return;
    }
    Relever(FTable->GetIdent(article));
    if (!FTable->PeutModifier(numero, article, kModifReferencesValides) ||
        !FTable->TCustomXi::Modifier(numero, article)) {
        AResultat = Erreur(Texte(NetXi_RS_TraiterCommandeErreurModification,
                                 {GetNom(), -FTable->GetDerniereErreur()}));
        return;
    }
    apres(numero, false);
}

void TNetXi::TraiterCommandeSuppression(RefPtr<IResultat>& AResultat,
                                        std::span<const std::uint32_t> ANumeros) {
    AResultat = nullptr;
    if (!FTable) return;
    const bool enLecture = GetInfosNetBase() && (GetInfosNetBase()->GetEtats() & 1u);
    if (!enLecture) {
        // In Supprimer an exception from this hook cancels the deletion; here it is ignored,
        // because the command is applied in any case. No journal entry or session is started on
        // this path either.
        try {
            AvantSuppression(ANumeros);
        } catch (const Exception&) {
        }
    }
    if (!FTable->Supprimer(ANumeros)) {
        const auto& texte = ANumeros.size() > 1 ? NetXi_RS_TraiterCommandeErreurSuppressionMultiple
                                                : NetXi_RS_TraiterCommandeErreurSuppression;
        AResultat = Erreur(Texte(texte, {GetNom(), -FTable->GetDerniereErreur()}));
        return;
    }
    if (!enLecture) {
        // The articles are already gone when this hook runs, so it can rely on the numbers alone,
        // and its exception cannot bring them back.
        try {
            ApresSuppression(ANumeros);
        } catch (const Exception&) {
        }
    }
}

}  // namespace vx
