/*
 * Keeps the found servers in an in-memory table with two indexes over the same rows, one to find a
 * server by address, one for the order shown. A reply's row goes through AjouterOuRemplacer, which
 * looks its address up first and then modifies or adds; Purger and Lignes both walk the display
 * index. Both indexes compare addresses byte by byte, so callers must pass addresses normalised as
 * CleAdresseServeurUDP does.
 */
#include "console/decouverte/XiServeurSignaleUDP.h"

#include <cstddef>
#include <cstring>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

namespace {

const TypeAffichageServeurUDP& Ligne(const void* A) {
    return *static_cast<const TypeAffichageServeurUDP*>(A);
}

int ComparerAdresses(const TypeAffichageServeurUDP& A, const TypeAffichageServeurUDP& B) {
    const int c = std::memcmp(&A.Adresse, &B.Adresse, sizeof A.Adresse);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The address is described as a plain array of bytes, as long as the socket storage. The static is
// built on the first call, so the pointer returned stays valid afterwards.
PTypeInfo TypeInfoAdresse() {
    static const TTypeInfo t = [] {
        TTypeInfo r;
        r.Nom = u"TypeAdresseServeurUDP";
        r.Kind = tkArray;
        r.Taille = sizeof(plateforme::AdresseSocket);
        r.TypeElement = TypeInfoByte();
        r.NombreElements = sizeof(plateforme::AdresseSocket);
        r.Operations = OperationsValeurDe<plateforme::AdresseSocket>();
        return r;
    }();
    return &t;
}

// The names are looked up among the fields described by TypeInfo_TypeAffichageServeurUDP, so they
// must be spelled as there. They should also cover every field AComparateur reads.
TIndexComparaison_* Index(TXiServeurSignaleUDP& AXi, bool AUnique,
                          const std::vector<String>& AChamps, TComparateurContenu_ AComparateur) {
    std::vector<TInfoChamp*> champs;
    for (const String& nom : AChamps) champs.push_back(const_cast<TInfoChamp*>(AXi.Champ(nom)));
    return TIndexComparaison_::CreateParChamps(&AXi, std::move(champs), std::move(AComparateur),
                                               GetProcModeIndexParChampBool(AXi, u"", AUnique));
}

}  // namespace

PTypeInfo TypeInfo_TypeAffichageServeurUDP() {
    using T = TypeAffichageServeurUDP;
    // The version (a list of numbers) is not described: it is no key, and
    // the table is never written.
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeAffichageServeurUDP",
        {
            {u"Adresse", offsetof(T, Adresse), TypeInfoAdresse(), {}},
            {u"PortTCP", offsetof(T, PortTCP), TypeInfoWord(), {}},
            {u"AdresseLocale", offsetof(T, AdresseLocale), TypeInfoBoolean(), {}},
            {u"Hote", offsetof(T, Hote), TypeInfoString(), {}},
            {u"GenreProduit", offsetof(T, GenreProduit), TypeInfoDe<TypeProduitVelmont>(), {}},
            {u"NomBase", offsetof(T, NomBase), TypeInfoString(), {}},
            {u"StrVersion", offsetof(T, StrVersion), TypeInfoString(), {}},
            {u"VersionCompatible", offsetof(T, VersionCompatible), TypeInfoByte(), {}},
            {u"TickcountMax", offsetof(T, TickcountMax), TypeInfoInt64(), {}},
        });
    return &t;
}

TXiServeurSignaleUDP::TXiServeurSignaleUDP() {
    FParAdresse = Index(*this, true, {u"Adresse"}, [](const void* A, const void* B, int) {
        return ComparerAdresses(Ligne(A), Ligne(B));
    });
    // Not unique, unlike the first index. The comparator must agree with the field list: local
    // servers first (-1 when only A is local), then the address, and the base name only when the
    // addresses are equal.
    FParAffichage = Index(*this, false, {u"AdresseLocale", u"Adresse", u"NomBase"},
                          [](const void* A, const void* B, int) {
                              const auto& a = Ligne(A);
                              const auto& b = Ligne(B);
                              if (a.AdresseLocale != b.AdresseLocale)
                                  return a.AdresseLocale ? -1 : 1;
                              if (const int c = ComparerAdresses(a, b)) return c;
                              return a.NomBase < b.NomBase ? -1 : b.NomBase < a.NomBase ? 1 : 0;
                          });
}

// Only Adresse is filled in the search key, which is enough because this index's comparator reads
// nothing else.
std::uint32_t TXiServeurSignaleUDP::NumeroDeAdresse(const plateforme::AdresseSocket& AAdresse) {
    TypeAffichageServeurUDP cle;
    cle.Adresse = AAdresse;
    return FParAdresse->RechercherPremier(&cle);
}

std::uint32_t TXiServeurSignaleUDP::AjouterOuRemplacer(const TypeAffichageServeurUDP& AServeur) {
    const std::uint32_t numero = NumeroDeAdresse(AServeur.Adresse);
    // The limit stops new addresses only: with 1024 rows, a known server is still refreshed below
    // and keeps its number.
    if (numero == 0) return GetNombreArticles() < kNombreMaxServeursUDP ? Ajouter(AServeur) : 0;
    Modifier(numero, AServeur);
    return numero;
}

// Numbers are gathered first and deleted together, so the index is not changed while it is walked.
// The test is strict: a row with TickcountMax 17000 stays at 17000 and goes at 17001.
bool TXiServeurSignaleUDP::Purger(std::int64_t AMaintenant) {
    std::vector<std::uint32_t> perimes;
    for (const std::uint32_t n : FParAffichage->GetNumeros())
        if (const TypeAffichageServeurUDP* s = Contenu(n); s && s->TickcountMax < AMaintenant)
            perimes.push_back(n);
    if (perimes.empty()) return false;
    Supprimer(perimes);
    return true;
}

// Returns copies, so the caller's list is unaffected by a later replacement or purge.
std::vector<TypeAffichageServeurUDP> TXiServeurSignaleUDP::Lignes() {
    std::vector<TypeAffichageServeurUDP> lignes;
    for (const std::uint32_t n : FParAffichage->GetNumeros())
        if (const TypeAffichageServeurUDP* s = Contenu(n)) lignes.push_back(*s);
    return lignes;
}

}  // namespace vx
