#include "invocation/descriptions/InfoMethodeServiceInvocable.h"

#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "invocation/conteneurs/ConteneurParametre.h"
#include "serialisation/formats/FormatsSerialisation.h"

namespace vx {

// --- Couplings ------------------------------------------------------------------

namespace {

void EcrireChemin(IFormatter* F, const std::vector<std::int32_t>& AChemin) {
    F->WriteInteger(static_cast<std::int32_t>(AChemin.size()));
    for (std::int32_t p : AChemin) F->WriteInteger(p);
}

std::vector<std::int32_t> LireChemin(IFormatter* F) {
    std::vector<std::int32_t> chemin(static_cast<std::size_t>(LireCompte(F, 4)));
    for (std::int32_t& p : chemin) p = F->ReadInteger();
    return chemin;
}

// The container a path reaches; a path that leads nowhere (it comes with a
// peer's description) is refused as a malformed description.
TConteneurParametre* Atteindre(const std::vector<TConteneurParametre*>& AConteneurs,
                               const std::vector<std::int32_t>& AChemin) {
    auto dans = [](std::int32_t APosition, std::size_t ANombre) {
        return APosition >= 0 && static_cast<std::size_t>(APosition) < ANombre;
    };
    if (AChemin.empty() || !dans(AChemin[0], AConteneurs.size()))
        throw Exception(Stream_RS_ErreurLecture);
    TConteneurParametre* c = AConteneurs[static_cast<std::size_t>(AChemin[0])];
    for (std::size_t i = 1; i < AChemin.size(); ++i) {
        if (!c || !dans(AChemin[i], static_cast<std::size_t>(c->NombreSousConteneurs())))
            throw Exception(Stream_RS_ErreurLecture);
        c = c->GetSousConteneurs(AChemin[i]);
    }
    if (!c) throw Exception(Stream_RS_ErreurLecture);
    return c;
}

}  // namespace

void TypeInfoCouplageParametresServiceInvocable::SerialiserTout(
    IFormatter* AFormateur, TypeClasseFormatSerialisation) const {
    EcrireChemin(AFormateur, CheminParamUtilisateur);
    EcrireChemin(AFormateur, CheminParamUtilise);
}

void TypeInfoCouplageParametresServiceInvocable::DeserialiserTout(IFormatter* AFormateur,
                                                                  TypeClasseFormatSerialisation) {
    CheminParamUtilisateur = LireChemin(AFormateur);
    CheminParamUtilise = LireChemin(AFormateur);
}

void TypeInfoCouplageParametresServiceInvocable::SerialiserPourTrace(
    IFormatter* F, TypeClasseFormatSerialisation) const {
    EcrireElementTrace(F, u"CheminParamUtilisateur",
                       [&] { EcrireChemin(F, CheminParamUtilisateur); });
    EcrireElementTrace(F, u"CheminParamUtilise", [&] { EcrireChemin(F, CheminParamUtilise); });
}

void TypeInfoCouplageParametresServiceInvocable::CouplerConteneurs(
    const std::vector<TConteneurParametre*>& AConteneurs) const {
    Atteindre(AConteneurs, CheminParamUtilisateur)
        ->CouplerAvec(Atteindre(AConteneurs, CheminParamUtilise));
}

// --- Methods --------------------------------------------------------------------

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable() : Implements(false) {}

TInfoMethodeServiceInvocable::~TInfoMethodeServiceInvocable() {
    Parametres.Vider();
}

bool TInfoMethodeServiceInvocable::ResultatEnRegistre() const {
    return AvecValeurRetour && GetNombreParametres() > 0 && GetParametre(0)->RenduEnRegistre();
}

namespace {

// The modes in force of one parameter, from its declared modes and size.
TypeModesParametre ModesEnVigueur(TypeModesParametre A, std::int32_t T) {
    const bool registre = T == 1 || T == 2 || T == 4 || T == 8;
    const bool petite = T >= 1 && T <= 4;
    const TypeModesParametre r32 = Mode(mpRegles32En64);
    TypeModesParametre m = A;
    if (A == kModesEntrant) {
        if (T < 8 && T != 1 && T != 2 && T != 4) m = kModesEntrantParReference;
    } else if (A == (kModesEntrant | r32)) {
        if (T < 8 && !petite) m = kModesEntrantParReference;
    } else if (A == kModesEntrantParReference) {
        if (registre) m = kModesEntrant;
    } else if (A == (kModesEntrantParReference | r32)) {
        if (petite) m = kModesEntrant;
    }
    return static_cast<TypeModesParametre>(m & ~r32);
}

}  // namespace

void TInfoMethodeServiceInvocable::CalculerPile() {
    for (const Possede<TInfoParametreServiceInvocable>& p : Parametres.FInfoParametres) {
        if (!p->GetSerialisateur())
            throw Exception(InfoMethodeServiceInvocable_RS_ParametreSansSerialisateur,
                            {p->Nom, Nom});
        p->Modes = ModesEnVigueur(p->ModesAPriori, p->Taille());
    }
    OffsetInterface = kTramePlaceInterface;
    TaillePile = kTramePosition;
    // Sizes come with a peer's description: a frame beyond 2 GB is refused.
    auto placer = [this](TInfoParametreServiceInvocable* p) {
        const std::int64_t taille =
            Contient(p->Modes, mpParReference) ? 8 : (std::int64_t{p->Taille()} + 7) / 8 * 8;
        if (std::int64_t{TaillePile} + kTramePlaceInterface + taille >
            std::numeric_limits<std::int32_t>::max() - 16)
            throw Exception(Stream_RS_ErreurLecture);
        p->Offset = kTramePlaceInterface + TaillePile;
        TaillePile += static_cast<std::int32_t>(taille);
    };
    std::int32_t premier = 0;
    if (AvecValeurRetour && GetNombreParametres() > 0) {
        TInfoParametreServiceInvocable* resultat = GetParametre(0);
        if (resultat->RenduEnRegistre()) {
            resultat->Offset = 0;
            if (resultat->Modes == kModesSortantParReference) resultat->Modes = kModesSortant;
        } else {
            placer(resultat);
        }
        premier = 1;
    }
    for (std::int32_t i = premier; i < GetNombreParametres(); ++i) placer(GetParametre(i));
    TaillePile = TaillePile < 32 ? 32 : (TaillePile + 15) / 16 * 16;

    MasqueSse = 0;
    std::uint32_t bit = 2;
    for (std::int32_t i = ResultatEnRegistre() ? 1 : 0; i < GetNombreParametres() && bit <= 8;
         ++i) {
        TInfoParametreServiceInvocable* p = GetParametre(i);
        if (p->EstFlottantEnRegistre()) MasqueSse = static_cast<std::uint8_t>(MasqueSse | bit);
        bit <<= p->NombreEmplacements();
    }
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* F,
                                              TypeClasseFormatSerialisation AFormat) {
    F->WriteString(Nom);
    F->WriteBoolean(AvecValeurRetour);
    F->WriteInteger(AutorisationsSpeciales);
    Parametres.Serialiser(F, AFormat);
    F->WriteInteger(static_cast<std::int32_t>(InfoCouplages.size()));
    for (const auto& c : InfoCouplages) c.SerialiserTout(F, AFormat);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* F,
                                                TypeClasseFormatSerialisation AFormat) {
    Nom = F->ReadString();
    AvecValeurRetour = F->ReadBoolean();
    AutorisationsSpeciales = F->ReadInteger();
    Parametres.Deserialiser(F, AFormat);
    CalculerPile();
    InfoCouplages.assign(static_cast<std::size_t>(LireCompte(F, 8)), {});
    for (auto& c : InfoCouplages) c.DeserialiserTout(F, AFormat);
}

void TInfoMethodeServiceInvocable::SerialiserGeneriqueV1(IFormatter* F,
                                                         TypeClasseFormatSerialisation AFormat) {
    F->WriteString(Nom);
    F->WriteInteger(TaillePile);
    F->WriteBoolean(ResultatEnRegistre());
    F->WriteInteger(AutorisationsSpeciales);
    F->WriteInteger(OffsetInterface == 0 ? 0 : OffsetInterface - 8);
    Parametres.Serialiser(F, AFormat);
}

void TInfoMethodeServiceInvocable::DeserialiserGeneriqueV1(IFormatter* F,
                                                           TypeClasseFormatSerialisation AFormat) {
    Nom = F->ReadString();
    (void)F->ReadInteger();  // the writer's layout: ours is computed again
    (void)F->ReadBoolean();
    AutorisationsSpeciales = F->ReadInteger();
    (void)F->ReadInteger();
    Parametres.Deserialiser(F, AFormat);
    AvecValeurRetour = GetNombreParametres() > 0 && GetParametre(0)->Nom == u"Result";
    InfoCouplages.clear();
    CalculerPile();
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter* F,
                                                       TypeClasseFormatSerialisation AFormat) {
    EcrireElementTrace(F, u"Classe", [&] { F->WriteString(ClassType().Nom); });
    EcrireElementTrace(F, u"Nom", [&] { F->WriteString(Nom); });
    EcrireElementTrace(F, u"AvecValeurRetour", [&] { F->WriteBoolean(AvecValeurRetour); });
    EcrireElementTrace(F, u"TaillePile", [&] { F->WriteInteger(TaillePile); });
    EcrireElementTrace(F, u"AutorisationsSpeciales",
                       [&] { F->WriteInteger(AutorisationsSpeciales); });
    EcrireElementTrace(F, u"OffsetInterface", [&] { F->WriteInteger(OffsetInterface); });
    EcrireElementTrace(F, u"MasqueSse", [&] { F->WriteByte(MasqueSse); });
    EcrireElementTrace(F, u"Parametres", [&] { Parametres.SerialiserPourTrace(F, AFormat); });
    EcrireElementTrace(F, u"InfoCouplages", [&] {
        for (const auto& c : InfoCouplages)
            EcrireElementTrace(F, u"InfoCouplage", [&] { c.SerialiserPourTrace(F, AFormat); });
    });
}

}  // namespace vx
