#include "invocation/serialiseurs/SerialisateursTableaux.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <typeinfo>

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "invocation/serialiseurs/SerialisateursSimples.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/formatters/LimitesBinaires.h"

namespace vx {

// --- Arrays -------------------------------------------------------------------

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {
    FSousParametres.CreerInfoParametres(2);
    GetElements()->Nom = u"Elements";
    GetElements()->PlusieursParametres = true;
    GetIndices()->Nom = u"Elements.@Indice";
    GetIndices()->PlusieursParametres = true;
    GetIndices()->SetSerialisateur(
        RefPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(4, -1)));
}

TSerialisateurParametreTableau::~TSerialisateurParametreTableau() {
    FSousParametres.Vider();
}

void TSerialisateurParametreTableau::SetSerialisateurElements(
    const RefPtr<ISerialisateurParametre>& ASerialisateur) {
    GetElements()->SetSerialisateur(ASerialisateur);
}

void TSerialisateurParametreTableau::AjouterSousConteneurs(TConteneurParametre* AConteneur) {
    AConteneur->DimensionnerSousConteneurs(2);
    AConteneur->SetSousConteneurs(0, GetElements()->CreerConteneur());
    AConteneur->SetSousConteneurs(1, GetIndices()->CreerConteneur());
}

void TSerialisateurParametreTableau::LibererConteneur(TConteneurParametre* AConteneur,
                                                      bool ALiberer) {
    if (AConteneur->NombreSousConteneurs() == 2) {
        GetIndices()->LibererConteneur(AConteneur->GetSousConteneurs(1), false);
        GetElements()->LibererConteneur(AConteneur->GetSousConteneurs(0), false);
    }
    AConteneur->DimensionnerSousConteneurs(0);
    TSerialisateurParametre::LibererConteneur(AConteneur, ALiberer);
}

void* TSerialisateurParametreTableau::Element(void* APremier, std::int64_t AIndice) const {
    return static_cast<std::uint8_t*>(APremier) + AIndice * TailleMemoireElement();
}

namespace {

// Elements that are plain blocks with nothing between them travel as one
// block through the binary formatter: the same bytes as one block per
// element, without a copy and four virtual calls per byte of a byte array.
// Only the plain classes qualify (a derived one may write otherwise), and
// only the binary formatter, whose blocks are written back to back.
bool ElementsEnUnBloc(ISerialisateurParametre* AElements, IFormatter* AFormateur) {
    auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(AElements);
    if (!raw || !dynamic_cast<TBinaryFormatter*>(AFormateur)) return false;
    return (typeid(*raw) == typeid(TSerialisateurParametreRaw) ||
            typeid(*raw) == typeid(TSerialisateurParametreFlottant)) &&
           raw->GetTailleUtile() > 0;
}

}  // namespace

bool TSerialisateurParametreTableau::TraiterEnUnBloc(TConteneurParametre* AConteneur,
                                                     void* APremier, std::int64_t ANombre,
                                                     IFormatter* AFormateur, bool AEcrire) {
    if (ANombre <= 0 || !ElementsEnUnBloc(GetElements()->GetSerialisateur(), AFormateur))
        return false;
    const std::int64_t taille = static_cast<std::int64_t>(TailleMemoireElement()) * ANombre;
    if (taille > std::numeric_limits<std::uint32_t>::max()) return false;
    if (AEcrire)
        AFormateur->WriteRaw(APremier, static_cast<std::uint32_t>(taille));
    else
        AFormateur->ReadRaw(APremier, static_cast<std::uint32_t>(taille));
    // The element and index containers end as the loop leaves them.
    const auto dernier = static_cast<std::int32_t>(ANombre - 1);
    std::memcpy(AConteneur->GetSousConteneurs(1)->GetAdresseValeur(), &dernier, sizeof dernier);
    GetElements()->CopierValeur(Element(APremier, ANombre - 1),
                                AConteneur->GetSousConteneurs(0)->GetAdresseValeur(), false);
    return true;
}

void TSerialisateurParametreTableau::SerialiserElements(TConteneurParametre* AConteneur,
                                                        const void* APremier, std::int64_t ANombre,
                                                        IFormatter* AFormateur,
                                                        TypeClasseFormatSerialisation AFormat,
                                                        bool AEnPlace) {
    AFormateur->ReserverCapacite(static_cast<std::int64_t>(TailleElement()) * ANombre);
    if (TraiterEnUnBloc(AConteneur, const_cast<void*>(APremier), ANombre, AFormateur, true)) return;
    TConteneurParametre* element = AConteneur->GetSousConteneurs(0);
    TConteneurParametre* indice = AConteneur->GetSousConteneurs(1);
    for (std::int64_t i = 0; i < ANombre; ++i) {
        const auto numero = static_cast<std::int32_t>(i);
        std::memcpy(indice->GetAdresseValeur(), &numero, sizeof numero);
        GetElements()->CopierValeur(Element(const_cast<void*>(APremier), i),
                                    element->GetAdresseValeur(), false);
        GetElements()->SerialiserValeur(element, AFormateur, AFormat, AEnPlace);
    }
}

void TSerialisateurParametreTableau::DeserialiserElements(TConteneurParametre* AConteneur,
                                                          void* APremier, std::int64_t ANombre,
                                                          IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation AFormat,
                                                          bool AEnPlace) {
    if (TraiterEnUnBloc(AConteneur, APremier, ANombre, AFormateur, false)) return;
    TConteneurParametre* element = AConteneur->GetSousConteneurs(0);
    TConteneurParametre* indice = AConteneur->GetSousConteneurs(1);
    for (std::int64_t i = 0; i < ANombre; ++i) {
        const auto numero = static_cast<std::int32_t>(i);
        std::memcpy(indice->GetAdresseValeur(), &numero, sizeof numero);
        GetElements()->DeserialiserValeur(element, AFormateur, AFormat, AEnPlace);
        GetElements()->CopierValeur(element->GetAdresseValeur(), Element(APremier, i), false);
    }
}

void TSerialisateurParametreTableau::VerifierElements() const {
    // An element without serialiser only comes from a malformed description.
    if (!GetElements()->GetSerialisateur()) throw Exception(Stream_RS_ErreurLecture);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    AFormat->Serialiser(GetElements()->CommeInterface(), AFormateur);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat) {
    AFormat->Deserialiser(GetElements()->CommeInterface(), AFormateur);
    VerifierElements();
}

void TSerialisateurParametreTableau::SerialiserGeneriqueV1(IFormatter* AFormateur,
                                                           TypeClasseFormatSerialisation) {
    TFSSerialisationGeneriqueV1SousParametre::Classe()->Serialiser(GetElements()->CommeInterface(),
                                                                   AFormateur);
}

void TSerialisateurParametreTableau::DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                                             TypeClasseFormatSerialisation) {
    TFSSerialisationGeneriqueV1SousParametre::Classe()->Deserialiser(
        GetElements()->CommeInterface(), AFormateur);
    VerifierElements();
}

void TSerialisateurParametreTableau::Decrire(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
    EcrireElementTrace(F, u"SousParametreElements",
                       [&] { AFormat->Serialiser(GetElements()->CommeInterface(), F); });
    EcrireElementTrace(F, u"SousParametreIndices",
                       [&] { AFormat->Serialiser(GetIndices()->CommeInterface(), F); });
}

// --- Fixed-size arrays --------------------------------------------------------

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(
    bool ALibererSurDernierRelease)
    : TSerialisateurParametreTableau(ALibererSurDernierRelease) {}

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(
    std::int32_t ANombreElements)
    : TSerialisateurParametreTableau(true), FNombreElements(ANombreElements) {}

namespace {

std::int32_t Produit(std::int64_t A, std::int64_t B) {
    const std::int64_t p = A * B;
    if (A < 0 || B < 0 || p > std::numeric_limits<std::int32_t>::max())
        throw Exception(Stream_RS_ErreurLecture);
    return static_cast<std::int32_t>(p);
}

}  // namespace

std::int32_t TSerialisateurParametreTableauTailleFixe::Taille() {
    return Produit(TailleElement(), FNombreElements);
}

std::int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
    return Produit(TailleMemoireElement(), FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::InitialiserValeur(void* AAdresse) {
    std::memset(AAdresse, 0, static_cast<std::size_t>(TailleMemoire()));
    for (std::int32_t i = 0; i < FNombreElements; ++i)
        GetElements()->GetSerialisateur()->InitialiserValeur(Element(AAdresse, i));
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(StringView ANom) {
    auto* conteneur =
        new TConteneurParametreTableauTailleFixe(ANom, static_cast<std::size_t>(TailleMemoire()));
    InitialiserValeur(conteneur->GetAdresseValeur());
    AjouterSousConteneurs(conteneur);
    return conteneur;
}

void TSerialisateurParametreTableauTailleFixe::CopierValeur(const void* ASource, void* ADestination,
                                                            bool ALiberer) {
    if (ASource == ADestination) return;
    for (std::int32_t i = 0; i < FNombreElements; ++i)
        GetElements()->CopierValeur(Element(const_cast<void*>(ASource), i),
                                    Element(ADestination, i), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::FinaliserValeur(void* AAdresse, bool ALiberer) {
    for (std::int32_t i = 0; i < FNombreElements; ++i)
        GetElements()->FinaliserValeur(Element(AAdresse, i), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserValeur(
    TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
    bool AEnPlace) {
    SerialiserElements(AConteneur, AConteneur->GetAdresseValeur(), FNombreElements, AFormateur,
                       AFormat, AEnPlace);
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserValeur(
    TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
    bool AEnPlace) {
    DeserialiserElements(AConteneur, AConteneur->GetAdresseValeur(), FNombreElements, AFormateur,
                         AFormat, AEnPlace);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormateur,
                                                            TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Deserialiser(AFormateur, AFormat);
    FNombreElements = AFormateur->ReadInteger();
    // Refuses a negative count, or a size beyond 2 GB (elements of no
    // size counting one byte each).
    (void)Produit(std::max(TailleElement(), 1), FNombreElements);
    (void)TailleMemoire();
}

void TSerialisateurParametreTableauTailleFixe::Decrire(IFormatter* F,
                                                       TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Decrire(F, AFormat);
    EcrireElementTrace(F, u"NombreElements", [&] { F->WriteInteger(FNombreElements); });
}

// --- Dynamic arrays -----------------------------------------------------------

namespace {

// Header of a counted block, just before the first element.
struct TEnteteBloc {
    std::int32_t Zero;
    std::int32_t References;
    std::int64_t Nombre;
};
static_assert(sizeof(TEnteteBloc) == 16);

TEnteteBloc* Entete(const void* AValeur) {
    return reinterpret_cast<TEnteteBloc*>(static_cast<std::uint8_t*>(const_cast<void*>(AValeur)) -
                                          sizeof(TEnteteBloc));
}

void*& Bloc(void* AAdresse) {
    return *static_cast<void**>(AAdresse);
}

}  // namespace

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique(
    bool ALibererSurDernierRelease)
    : TSerialisateurParametreTableau(ALibererSurDernierRelease) {}

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique(
    PTypeInfo ATypeTableau)
    : TSerialisateurParametreTableau(true), FTypeTableau(ATypeTableau) {}

std::int32_t TSerialisateurParametreTableauDynamique::TailleMemoire() {
    return FTypeTableau ? static_cast<std::int32_t>(FTypeTableau->Taille)
                        : static_cast<std::int32_t>(sizeof(void*));
}

void TSerialisateurParametreTableauDynamique::InitialiserValeur(void* AAdresse) {
    if (FTypeTableau)
        FTypeTableau->Operations.Construire(AAdresse);
    else
        Bloc(AAdresse) = nullptr;
}

std::int64_t TSerialisateurParametreTableauDynamique::NombreElementsBloc(const void* AValeur) {
    return AValeur ? Entete(AValeur)->Nombre : 0;
}

void* TSerialisateurParametreTableauDynamique::CreerBloc(std::int64_t ANombre) {
    if (ANombre == 0) return nullptr;
    const auto taille =
        sizeof(TEnteteBloc) + static_cast<std::size_t>(ANombre) * TailleMemoireElement();
    auto* bloc = static_cast<std::uint8_t*>(::operator new(taille));
    std::memset(bloc, 0, taille);
    auto* entete = reinterpret_cast<TEnteteBloc*>(bloc);
    entete->References = 1;
    entete->Nombre = ANombre;
    void* premier = bloc + sizeof(TEnteteBloc);
    for (std::int64_t i = 0; i < ANombre; ++i)
        GetElements()->GetSerialisateur()->InitialiserValeur(Element(premier, i));
    return premier;
}

void TSerialisateurParametreTableauDynamique::AjusterReferences(void* AValeur, bool ALiberer,
                                                                std::int32_t ADelta) {
    if (!AValeur) return;
    TEnteteBloc* entete = Entete(AValeur);
    const std::int32_t c = entete->References + ADelta;
    if (c >= 1) {
        entete->References = c;
    } else if (c == 0) {
        for (std::int64_t i = 0; i < entete->Nombre; ++i)
            GetElements()->FinaliserValeur(Element(AValeur, i), ALiberer);
        ::operator delete(entete);
    }
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(StringView ANom) {
    auto* conteneur =
        new TConteneurParametreTableauDynamique(ANom, static_cast<std::size_t>(TailleMemoire()));
    InitialiserValeur(conteneur->GetAdresseValeur());
    AjouterSousConteneurs(conteneur);
    return conteneur;
}

void TSerialisateurParametreTableauDynamique::CopierValeur(const void* ASource, void* ADestination,
                                                           bool ALiberer) {
    if (FTypeTableau) {
        if (ASource != ADestination) FTypeTableau->Operations.Copier(ADestination, ASource);
        return;
    }
    void* source = *static_cast<void* const*>(ASource);
    AjusterReferences(source, ALiberer, +1);
    AjusterReferences(Bloc(ADestination), ALiberer, -1);
    Bloc(ADestination) = source;
}

void TSerialisateurParametreTableauDynamique::DeplacerValeur(void* ASource, void* ADestination,
                                                             bool ALiberer) {
    if (FTypeTableau && FTypeTableau->Operations.Deplacer) {
        if (ASource != ADestination) FTypeTableau->Operations.Deplacer(ADestination, ASource);
        return;
    }
    CopierValeur(ASource, ADestination, ALiberer);
}

void TSerialisateurParametreTableauDynamique::FinaliserValeur(void* AAdresse, bool ALiberer) {
    if (FTypeTableau) {
        const TOperationsTableau& o = FTypeTableau->OperationsTableau;
        // Plain elements hold nothing to give back, and their storage goes
        // below: clearing them one by one would only cost a call per byte
        // of a byte array.
        const std::size_t n = GetElements()->EstGere() ? o.Longueur(AAdresse) : 0;
        for (std::size_t i = 0; i < n; ++i)
            GetElements()->FinaliserValeur(o.Element(AAdresse, i), ALiberer);
        // Emptied with its storage given back: containers free their bytes
        // without running destructors, which an empty value does not need.
        FTypeTableau->Operations.Detruire(AAdresse);
        FTypeTableau->Operations.Construire(AAdresse);
        return;
    }
    AjusterReferences(Bloc(AAdresse), ALiberer, -1);
    Bloc(AAdresse) = nullptr;
}

void TSerialisateurParametreTableauDynamique::SerialiserValeur(
    TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
    bool AEnPlace) {
    void* valeur = AConteneur->GetAdresseValeur();
    std::int64_t n;
    void* premier;
    if (FTypeTableau) {
        n = static_cast<std::int64_t>(FTypeTableau->OperationsTableau.Longueur(valeur));
        premier = n ? FTypeTableau->OperationsTableau.Element(valeur, 0) : nullptr;
    } else {
        premier = Bloc(valeur);
        n = NombreElementsBloc(premier);
    }
    AFormateur->WriteInteger(
        static_cast<std::int32_t>(LimitesBinaires::LongueurAdmise(static_cast<std::size_t>(n))));
    SerialiserElements(AConteneur, premier, n, AFormateur, AFormat, AEnPlace);
}

void TSerialisateurParametreTableauDynamique::DeserialiserValeur(
    TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
    bool AEnPlace) {
    void* valeur = AConteneur->GetAdresseValeur();
    FinaliserValeur(valeur, false);
    const std::int32_t n = AFormateur->ReadInteger();
    VerifierCompteLu(AFormateur, n, TailleElement());
    if (n == 0) return;
    void* premier;
    if (FTypeTableau) {
        FTypeTableau->OperationsTableau.Redimensionner(valeur, static_cast<std::size_t>(n));
        premier = FTypeTableau->OperationsTableau.Element(valeur, 0);
    } else {
        premier = Bloc(valeur) = CreerBloc(n);
    }
    DeserialiserElements(AConteneur, premier, n, AFormateur, AFormat, AEnPlace);
}

// --- Open arrays --------------------------------------------------------------

namespace {

TypeTableauOuvert& Ouvert(void* AAdresse) {
    return *static_cast<TypeTableauOuvert*>(AAdresse);
}

}  // namespace

void TSerialisateurParametreTableauOuvert::InitialiserValeur(void* AAdresse) {
    new (AAdresse) TypeTableauOuvert();
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(StringView ANom) {
    auto* conteneur = new TConteneurParametreTableauOuvert(ANom);
    AjouterSousConteneurs(conteneur);
    return conteneur;
}

void TSerialisateurParametreTableauOuvert::ViderStockage(
    TConteneurParametreTableauOuvert* AConteneur) {
    if (!AConteneur->FStockage) return;
    void* premier = AConteneur->FStockage->Donnees();
    for (std::int64_t i = 0; i < AConteneur->FNombreStockes; ++i)
        GetElements()->FinaliserValeur(Element(premier, i), false);
    AConteneur->FNombreStockes = 0;
    if (AConteneur->FValeur.PtrValeurs == premier) AConteneur->FValeur = TypeTableauOuvert();
    AConteneur->FStockage.reset();
}

void TSerialisateurParametreTableauOuvert::LibererConteneur(TConteneurParametre* AConteneur,
                                                            bool ALiberer) {
    auto* conteneur = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
    if (conteneur->FStockage && conteneur->FValeur.PtrValeurs == conteneur->FStockage->Donnees())
        FinaliserValeur(&conteneur->FValeur, ALiberer);
    ViderStockage(conteneur);
    TSerialisateurParametreTableau::LibererConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreTableauOuvert::CopierValeur(const void* ASource, void* ADestination,
                                                        bool) {
    Ouvert(ADestination) = *static_cast<const TypeTableauOuvert*>(ASource);
}

void TSerialisateurParametreTableauOuvert::FinaliserValeur(void* AAdresse, bool ALiberer) {
    if (!ALiberer) return;
    const TypeTableauOuvert& t = Ouvert(AAdresse);
    for (std::int64_t i = 0; i <= t.TailleMoinsUn; ++i)
        GetElements()->FinaliserValeur(Element(t.PtrValeurs, i), true);
}

void TSerialisateurParametreTableauOuvert::SerialiserValeur(TConteneurParametre* AConteneur,
                                                            IFormatter* AFormateur,
                                                            TypeClasseFormatSerialisation AFormat,
                                                            bool AEnPlace) {
    const TypeTableauOuvert& t = Ouvert(AConteneur->GetAdresseValeur());
    if (t.TailleMoinsUn >= 0)
        LimitesBinaires::LongueurAdmise(static_cast<std::size_t>(t.TailleMoinsUn + 1));
    AFormateur->WriteInteger(static_cast<std::int32_t>(t.TailleMoinsUn));
    SerialiserElements(AConteneur, t.PtrValeurs, t.TailleMoinsUn + 1, AFormateur, AFormat,
                       AEnPlace);
}

void TSerialisateurParametreTableauOuvert::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormateur,
                                                              TypeClasseFormatSerialisation AFormat,
                                                              bool AEnPlace) {
    auto* conteneur = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
    ViderStockage(conteneur);
    conteneur->FValeur = TypeTableauOuvert();
    const std::int64_t h = AFormateur->ReadInteger();
    VerifierCompteLu(AFormateur, h + 1, TailleElement());
    const std::int64_t n = h + 1;
    void* premier = nullptr;
    if (n > 0) {
        conteneur->FStockage =
            std::make_unique<TStockageAligne>(static_cast<std::size_t>(n * TailleMemoireElement()));
        premier = conteneur->FStockage->Donnees();
        for (std::int64_t i = 0; i < n; ++i)
            GetElements()->GetSerialisateur()->InitialiserValeur(Element(premier, i));
        conteneur->FNombreStockes = n;
    }
    DeserialiserElements(AConteneur, premier, n, AFormateur, AFormat, AEnPlace);
    conteneur->FValeur = TypeTableauOuvert{premier, h};
}

}  // namespace vx
